#pragma once
// The whole game on the headless back end, started into its first room with the world in it, in
// a fresh working directory that holds the Music folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/world/world.h"
#include "runtime/backend/headless.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"

namespace test {

struct Marker : rt::Instance {};
struct Persistent : rt::Instance {
  void on_create() override { persistent = true; }
};
// Distinct persistent stand-ins for classes of modules not built yet (one C++ type per class).
template <int N>
struct StandIn : Persistent {};
// Runs `end_step` in its end step: after every other step of the frame, before a room change.
struct EndStepProbe : Persistent {
  std::function<void()> end_step;
  void on_end_step() override {
    if (end_step) end_step();
  }
};
struct DrawCounter : Persistent {
  int draws = 0;
  void on_draw() override { ++draws; }
};

struct WorldGame : ::testing::Test {
  ScratchDir dir;
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessPlatform& platform = *parts.platform;
  rt::HeadlessRenderer& renderer = *parts.renderer;
  std::unique_ptr<hw::Game> game;

  WorldGame() { write_music_folder(); }

  // Makes the game (stand-in classes may be registered through `before_start`) and starts it.
  void boot(const std::function<void(hw::Game&)>& before_start = {});
  // Boots and runs past the start-up frame, whose language switch restarts the first room.
  void boot_and_settle(const std::function<void(hw::Game&)>& before_start = {}) {
    boot(before_start);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n && !game->game_ended(); ++i) game->step();
  }
  // A frame in which `pressed` go down while `held` are down too, then a frame in which all come up.
  void press(std::initializer_list<int> pressed, std::initializer_list<int> held = {});
  void hold(int key) {
    platform.queue([key](rt::Runtime& r) { r.input().key_down(key); });
  }
  void release(int key) {
    platform.queue([key](rt::Runtime& r) { r.input().key_up(key); });
  }
  hw::world& world() { return *hw::world_of(*game); }
  int count(std::string_view class_name) const { return game->count(game->classes().find(class_name)); }
  std::string room() const { return game->room_name(game->room()); }
  // How often the sound played since the audio's record was last cleared.
  int played(std::string_view sound) const {
    return static_cast<int>(std::count(parts.audio->played.begin(), parts.audio->played.end(), sound));
  }
  // The texts of the captions on show, oldest first.
  std::vector<std::string> captions();
};

}  // namespace test
