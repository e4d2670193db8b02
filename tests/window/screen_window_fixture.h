#pragma once
// The whole game in a real window, started with its world and brought into one screen's room,
// with the window's pixels of the last frame. `before_start` runs in the scratch folder before
// the game starts, so it may lay out files the start-up reads.
#include <functional>

#include "core/game.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "window/window_fixture.h"

namespace test {

template <int Width = rt::kGameWidth, int Height = rt::kGameHeight>
class ScreenWindowTest : public ::testing::Test, public FramePixels {
 protected:
  void open(const char* room, const std::function<void()>& before_start = {}) {
    start_past_first_room(before_start);
    enter(room);
  }
  void start_past_first_room(const std::function<void()>& before_start = {}) {
    write_music_folder();
    if (before_start) before_start();
    game.start();
    frames(31);
    game.set_frame_rate(1000);  // nothing here is about time: run the frames unpaced
  }
  void enter(const char* room) {
    game.room_goto(game.room_find(room));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game.step();
      read(renderer);
    }
  }

  ScratchDir dir;

 private:
  rt::WindowBackends parts_ = offscreen_backends(Width, Height);

 protected:
  rt::Renderer& renderer = *parts_.renderer;
  hw::Game game{std::move(parts_.backends)};
};

}  // namespace test
