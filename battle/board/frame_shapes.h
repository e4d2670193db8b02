#pragma once
// The shapes the board's frames and covers are made of, as pure functions: frame bands along a
// polygon's edges, rectangles placed by a turned corner, the cover's hole, strips and walls, and
// the corner circles of a rounded square.
#include <array>
#include <span>
#include <vector>

#include "runtime/screen_mapping.h"

namespace hw {

using rt::Point;
using Quad = std::array<Point, 4>;  // corners in order around

inline constexpr double kFrameWidth = 5;

// The 5-pixel bands framing a polygon whose vertices are screen offsets from `origin`, one per
// edge in vertex order (the closing edge last). Each band starts 5 px before the edge and runs
// past its end far enough to meet its neighbours at the corners; it lies on the outline's outer
// side whichever way the vertices run.
std::vector<Quad> frame_bands(Point origin, std::span<const Point> vertices);

// A rectangle `width` by `height` whose unturned top-left corner lies at `corner` from a centre,
// turned by `angle` about that centre; negative sizes run the other way.
struct TurnedRect {
  Point corner;  // the turned corner, in screen coordinates
  double width = 0, height = 0, angle = 0;
};
TurnedRect turned_rect(Point centre, Point corner, double width, double height, double angle);
Quad corners_of(const TurnedRect& r);

// A cover's hole, frame strips and walls, for a cover at `centre` turned by `angle`.
struct CoverExtents {
  double left = 40, right = 40, up = 40, down = 40;
};
TurnedRect cover_hole(Point centre, const CoverExtents& e, double angle);
std::array<TurnedRect, 4> cover_strips(Point centre, const CoverExtents& e, double angle);  // top, left, bottom, right
std::array<TurnedRect, 4> cover_walls(Point centre, const CoverExtents& e, double angle);

// The centres of a rounded square's corner circles k = 0..3 (top-right, top-left, bottom-left,
// bottom-right at angle 0), for half the straight part of a side `half_straight`.
std::array<Point, 4> roundrect_circle_centres(Point centre, double half_straight, double angle);

}  // namespace hw
