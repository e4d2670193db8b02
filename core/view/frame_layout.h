#pragma once
// Where the finished 640x480 frame goes in a window of SW x SH pixels. With the border the
// 960x540 bordered frame is fitted and centred and the game sits 160, 30 inside it; without it
// the game itself is fitted and centred. The scale is never rounded, so fractions occur.
namespace rt {
class Renderer;
}

namespace hw {

inline constexpr double kBorderFrameWidth = 960;
inline constexpr double kBorderFrameHeight = 540;
inline constexpr double kBorderGameLeft = 160;
inline constexpr double kBorderGameTop = 30;

struct FrameLayout {
  double scale = 1;
  double frame_x = 0, frame_y = 0;  // top-left of the bordered frame (the game area without border)
  double game_x = 0, game_y = 0;    // top-left of the 640x480 game area
};

FrameLayout frame_layout(double window_width, double window_height, bool with_border);

// The area the frame is composed into: the display in fullscreen, else the window.
struct WindowArea {
  double width, height;
};
WindowArea window_area(const rt::Renderer& r);

}  // namespace hw
