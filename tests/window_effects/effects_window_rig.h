#pragma once
// The effects in a real window over a small test scene, with the view objects in place as the
// game has them (the border composes the frame, the tweens advance).
#include <vector>

#include "window_view/view_window_rig.h"

namespace test {

inline constexpr Rgb kGreen{0, 255, 0};

class EffectsWindowTest : public ViewWindowTest {
 protected:
  // A white 100x100 square at (100, 100) on black.
  void show_square() {
    hook->draw = [](rt::Renderer& r) {
      r.set_colour(rt::c_white);
      r.draw_rectangle(100, 100, 199, 199, false);
    };
  }
  // Red, green and blue bands side by side, each 200 wide, and white from x 600.
  void show_bands() {
    hook->draw = [](rt::Renderer& r) {
      const int colours[] = {rt::make_colour_rgb(255, 0, 0), rt::make_colour_rgb(0, 255, 0),
                             rt::make_colour_rgb(0, 0, 255), rt::c_white};
      for (int i = 0; i < 4; ++i) {
        r.set_colour(colours[i]);
        r.draw_rectangle(i * 200, 0, i * 200 + 199, 479, false);
      }
      r.set_colour(rt::c_white);
    };
  }
  // The window as the scene alone leaves it.
  std::vector<std::uint8_t> scene_alone() {
    frame();
    return pixels_;
  }
  const std::vector<std::uint8_t>& shown() const { return pixels_; }
  bool gray(int x, int y) const {
    const Rgb c = rgb(x, y);
    return c[0] == c[1] && c[1] == c[2];
  }
};

}  // namespace test
