#pragma once
// Building and combining affine maps.
#include <cmath>
#include <numbers>

#include "runtime/draw/vertex.h"

namespace rt {

// a after b: first b, then a.
inline Transform compose(const Transform& a, const Transform& b) {
  return {a.a * b.a + a.c * b.b, a.b * b.a + a.d * b.b, a.a * b.c + a.c * b.d,
          a.b * b.c + a.d * b.d, a.a * b.tx + a.c * b.ty + a.tx, a.b * b.tx + a.d * b.ty + a.ty};
}
inline Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
inline Transform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
// Counter-clockwise on screen (y down) by `degrees`.
inline Transform rotation(double degrees) {
  double r = degrees * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
  return {c, -s, s, c, 0, 0};
}
// translate(x, y) * rotate(angle) * scale(sx, sy): how sprites and text are placed.
inline Transform placement(double x, double y, double sx, double sy, double angle) {
  if (angle == 0) return {sx, 0, 0, sy, x, y};
  const double r = angle * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
  return {c * sx, -s * sx, s * sy, c * sy, x, y};
}

}  // namespace rt
