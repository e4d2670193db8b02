#pragma once
// The whole game with its world on the real window back end, in a fresh working directory that
// holds the Music folder, with the window's pixels of the last frame.
#include "core/game.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "window/window_fixture.h"

namespace test {

class WorldWindowTest : public ::testing::Test, public FramePixels {
 protected:
  WorldWindowTest() { write_music_folder(); }

  // Starts the game and runs past its first room; nothing here is about time, so the frames
  // then run unpaced.
  void start_past_first_room() {
    game.start();
    frames(31);
    game.set_frame_rate(1000);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game.step();
      read(renderer);
    }
  }
  void enter(const char* room) {
    game.room_goto(game.room_find(room));
    frames(2);
  }

  ScratchDir dir;

 private:
  rt::WindowBackends parts_ = offscreen_backends(rt::kGameWidth, rt::kGameHeight);

 protected:
  rt::Renderer& renderer = *parts_.renderer;
  hw::Game game{std::move(parts_.backends)};
};

}  // namespace test
