/*
 * Computes the corner points and rectangles for frames, covers and rounded squares without drawing
 * anything. Offsets are turned about a centre and then moved to it, and lengths are laid along
 * directions given in degrees. The cover functions share one layout, the hole grown by the frame
 * width on each side, so their rectangles line up at any angle.
 */
#include "battle/board/frame_shapes.h"

#include <cmath>
#include <numbers>

#include "battle/board/polygon_geometry.h"

namespace hw {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Direction d in degrees as a screen vector (counterclockwise, y down).
Point heading(double degrees) { return {std::cos(degrees * kDegree), -std::sin(degrees * kDegree)}; }
Point add(Point a, Point b, double scale = 1) { return {a.x + b.x * scale, a.y + b.y * scale}; }

// For an edge from (0, 0) to (40, 0) with outward 90, start is (-5, 0) and end (45, 0), and the
// side vector points up, giving (45, -5) and (-5, -5) as the outer corners.
Quad band(Point origin, Point a, Point b, double outward) {
  double d = std::atan2(-(b.y - a.y), b.x - a.x) / kDegree;
  // Needed for the remainder below: a direction of -50 becomes 310, whose remainder by 45 is 40,
  // where -50 itself would leave -5 and change the band's length.
  if (d < 0) d += 360;
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const Point along = heading(d);
  const Point start = add(add(origin, a), heading(std::floor(d)), -kFrameWidth);
  // The first extra width makes up for starting before the edge; the second reaches past its end,
  // by the full 5 at multiples of 45 degrees and by less in between.
  const Point end = add(start, along, length + kFrameWidth + kFrameWidth * std::cos(std::fmod(d, 45) * kDegree));
  const Point side = heading(d + outward);
  return {start, end, add(end, side, kFrameWidth), add(start, side, kFrameWidth)};
}

}  // namespace

std::vector<Quad> frame_bands(Point origin, std::span<const Point> v) {
  std::vector<Quad> bands;
  // Left of the edge (d + 90) is outside for vertices running clockwise on screen; right of it
  // for the other winding.
  const double outward = signed_area2(v) < 0 ? -90 : 90;
  for (std::size_t i = 0; i < v.size(); ++i) bands.push_back(band(origin, v[i], v[(i + 1) % v.size()], outward));
  return bands;
}

TurnedRect turned_rect(Point centre, Point corner, double width, double height, double angle) {
  return {add(centre, from_piece_frame(corner, angle)), width, height, angle};
}

Quad corners_of(const TurnedRect& r) {
  // The rectangle's own axes as unit vectors on screen. Stepping along them from the turned corner
  // keeps the sides square, and a negative size simply steps backwards.
  const Point ex = from_piece_frame({1, 0}, r.angle), ey = from_piece_frame({0, 1}, r.angle);
  const Point across = add(r.corner, ex, r.width);
  return {r.corner, across, add(across, ey, r.height), add(r.corner, ey, r.height)};
}

TurnedRect cover_hole(Point c, const CoverExtents& e, double a) {
  return turned_rect(c, {-e.left, -e.up}, e.left + e.right, e.up + e.down, a);
}

std::array<TurnedRect, 4> cover_strips(Point c, const CoverExtents& e, double a) {
  // With all extents 40 the outer size is 90 by 90 and its corner lies at (-45, -45). The strips
  // overlap in the 5 by 5 corners, so the frame has no gaps there.
  const double w = e.left + e.right + 2 * kFrameWidth, h = e.up + e.down + 2 * kFrameWidth;
  const Point outer{-e.left - kFrameWidth, -e.up - kFrameWidth};
  return {turned_rect(c, outer, w, kFrameWidth, a), turned_rect(c, outer, kFrameWidth, h, a),
          turned_rect(c, {outer.x, e.down}, w, kFrameWidth, a), turned_rect(c, {e.right, outer.y}, kFrameWidth, h, a)};
}

std::array<TurnedRect, 4> cover_walls(Point c, const CoverExtents& e, double a) {
  const double w = e.left + e.right + 2 * kFrameWidth, h = e.up + e.down + 2 * kFrameWidth;
  const Point outer{-e.left - kFrameWidth, -e.up - kFrameWidth};
  const TurnedRect whole = turned_rect(c, outer, w, h, a);
  // The negative sizes run back across the hole: with extents of 40 this one goes from y 40 up to
  // -40 over the full outer width, and the next from x 40 left to -40 over the full outer height.
  return {whole, whole, turned_rect(c, {outer.x, e.down}, w, -(e.up + e.down), a),
          turned_rect(c, {e.right, outer.y}, -(e.left + e.right), h, a)};
}

std::array<Point, 4> roundrect_circle_centres(Point centre, double half_straight, double angle) {
  std::array<Point, 4> centres;
  for (int k = 0; k < 4; ++k) {
    // The factor 1.414 stands for the square root of two, the diagonal of a unit square. With 30
    // and angle 0 the first centre lies about 30 right of and 30 above the middle, before both
    // coordinates are lowered by 1. That shift comes after the turn, so it points up and left on
    // screen at every angle.
    const Point at = add(centre, heading(angle + 45 + 90 * k), half_straight * 1.414);
    centres[static_cast<std::size_t>(k)] = {at.x - 1, at.y - 1};
  }
  return centres;
}

}  // namespace hw
