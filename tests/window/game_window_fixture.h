#pragma once
// The whole game on the real window back end, wired as it runs, with the window's pixels of the
// last frame. Screens are driven by creating their objects and stepping frames.
#include "core/game.h"
#include "window_fixture.h"

namespace test {

class GameWindowTest : public ::testing::Test, public FramePixels {
 protected:
  GameWindowTest()
      : parts_(offscreen_backends(rt::kGameWidth, rt::kGameHeight)), renderer(*parts_.renderer), platform(*parts_.platform) {
    game.start();
  }

  void frame() {
    game.step();
    read(renderer);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

 private:
  rt::WindowBackends parts_;

 protected:
  rt::GlRenderer& renderer;
  rt::SdlPlatform& platform;
  hw::Game game{std::move(parts_.backends), hw::Boot::Bare};
};

}  // namespace test
