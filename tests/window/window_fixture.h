#pragma once
// A runtime on the real window back end (SDL's offscreen driver), with one instance whose draw
// events run the test's lambdas, and pixel reads of the finished frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "runtime/backend/window_backends.h"
#include "runtime/draw/sprite_art.h"
#include "runtime/runtime.h"

namespace test {

using Rgb = std::array<int, 3>;
inline constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

struct DrawHook : rt::Instance {
  std::function<void(rt::Renderer&)> draw, post_draw, gui;
  void on_draw() override { if (draw) draw(runtime().renderer()); }
  void on_post_draw() override { if (post_draw) post_draw(runtime().renderer()); }
  void on_draw_gui() override { if (gui) gui(runtime().renderer()); }
};

inline rt::WindowBackends offscreen_backends(int w, int h) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return rt::make_window_backends("test", w, h);
}

// The bounds of some pixels, inclusive.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

// The window's pixels as the last frame left them.
class FramePixels {
 public:
  void read(rt::Renderer& renderer) {
    pixels_ = renderer.read_pixels(rt::kWindowTarget);
    width_ = renderer.window_width();
  }
  std::array<int, 4> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }
  Rgb rgb(int x, int y) const {
    auto p = at(x, y);
    return {p[0], p[1], p[2]};
  }
  // The box of pixels matching `want`, within [x0, x1) x [y0, y1).
  Box find(Rgb want, int x0, int y0, int x1, int y1) const {
    return box_where(x0, y0, x1, y1, [&](Rgb c) { return c == want; });
  }
  // The box of pixels other than `background`, within [x0, x1) x [y0, y1).
  Box lit_box(int x0, int y0, int x1, int y1, Rgb background = kBlack) const {
    return box_where(x0, y0, x1, y1, [&](Rgb c) { return c != background; });
  }
  // Any pixel in [x0, x1) x [y0, y1) other than `background`.
  bool lit(int x0, int y0, int x1, int y1, Rgb background = kBlack) const {
    return !lit_box(x0, y0, x1, y1, background).empty();
  }

 protected:
  template <class Match>
  Box box_where(int x0, int y0, int x1, int y1, Match&& match) const {
    Box b;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (match(rgb(x, y))) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }

  std::vector<std::uint8_t> pixels_;
  int width_ = 0;
};

class WindowTest : public ::testing::Test, public FramePixels {
 protected:
  explicit WindowTest(int w = rt::kGameWidth, int h = rt::kGameHeight)
      : parts_(offscreen_backends(w, h)), renderer(*parts_.renderer), runtime(std::move(parts_.backends)) {
    runtime.classes().add<DrawHook, rt::Instance>("draw_hook");
    runtime.add_room({.name = "room_test"});
    rt::load_sprite_art(runtime);
    runtime.start();
    hook = runtime.create<DrawHook>();
  }

  // Runs one frame and keeps the window's pixels.
  void frame() {
    runtime.step();
    read(renderer);
  }
  // Adds sprites from art text to the runtime and the renderer.
  void add_art(std::string_view text) {
    for (rt::ArtSprite& s : rt::parse_sprite_art(text).sprites)
      renderer.set_sprite_frames(runtime.sprites().add(s.info), s.info.width, s.info.height, s.frames);
  }

 private:
  rt::WindowBackends parts_;

 protected:
  rt::GlRenderer& renderer;
  rt::Runtime runtime;
  DrawHook* hook = nullptr;
};

}  // namespace test
