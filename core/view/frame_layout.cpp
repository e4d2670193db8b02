/*
 * Computes where the frame lands inside an area of given size, and picks that area from the
 * display or the window.
 */
#include "core/view/frame_layout.h"

#include <algorithm>

#include "runtime/render.h"
#include "runtime/screen_mapping.h"

namespace hw {

// The smaller ratio wins so the frame fits both ways. A 1920x1080 window with border gives scale 2
// and the game at (320, 60).
FrameLayout frame_layout(double window_width, double window_height, bool with_border) {
  const double frame_w = with_border ? kBorderFrameWidth : rt::kGameWidth;
  const double frame_h = with_border ? kBorderFrameHeight : rt::kGameHeight;
  FrameLayout layout;
  layout.scale = std::min(window_width / frame_w, window_height / frame_h);
  layout.frame_x = (window_width - frame_w * layout.scale) / 2;
  layout.frame_y = (window_height - frame_h * layout.scale) / 2;
  layout.game_x = layout.frame_x + (with_border ? kBorderGameLeft * layout.scale : 0);
  layout.game_y = layout.frame_y + (with_border ? kBorderGameTop * layout.scale : 0);
  return layout;
}

WindowArea window_area(const rt::Renderer& r) {
  if (r.window_fullscreen()) return {double(r.display_width()), double(r.display_height())};
  return {double(r.window_width()), double(r.window_height())};
}

}  // namespace hw
