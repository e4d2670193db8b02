#pragma once
// The game on the real window back end (SDL's offscreen driver) with what the world controller
// provides the view: tweens advanced each step, then the camera, fader and border. A draw hook
// paints the room; pixels are read from the window after each frame.
//
// The offscreen driver keeps the GL surface at the size the window was made with, so each test
// makes its window at the size it means to read: a later resize would not reach the pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "view/view_rig.h"
#include "window/window_fixture.h"

namespace test {

inline rt::WindowBackends quiet_backends(int width, int height) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  return offscreen_backends(width, height);
}

class ViewWindowTest : public ::testing::Test, public FramePixels {
 protected:
  explicit ViewWindowTest(int width = rt::kGameWidth, int height = rt::kGameHeight)
      : parts_(quiet_backends(width, height)), renderer(*parts_.renderer) {
    game.classes().add<ViewTicker, rt::Instance>("test_view_ticker");
    game.classes().add<DrawHook, rt::Instance>("draw_hook");
    game.start();
    game.set_frame_rate(1000);  // the window back end paces frames in real time
    hw::Anim_Init(game);
    game.create<ViewTicker>();
    cam = game.create<hw::camera>();
    veil = game.create<hw::fader>();
    frame_border = game.create<hw::border>();
    hook = game.create<DrawHook>();
  }

  // Runs n frames without reading the window back, which is slow on a software renderer.
  void advance(int n) {
    for (int i = 0; i < n; ++i) game.step();
  }
  void frame() {
    game.step();
    read(renderer);
  }
  // Paints the whole game area in one colour.
  void fill_room(int colour) {
    hook->draw = [colour](rt::Renderer& r) { r.draw_clear(colour); };
  }

 private:
  rt::WindowBackends parts_;

 protected:
  rt::GlRenderer& renderer;
  hw::Game game{std::move(parts_.backends), hw::Boot::Bare};
  hw::camera* cam = nullptr;
  hw::fader* veil = nullptr;
  hw::border* frame_border = nullptr;
  DrawHook* hook = nullptr;
};

}  // namespace test
