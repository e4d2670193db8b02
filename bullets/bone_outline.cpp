#include "bullets/bone_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hw {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr double kOutlineShift = 0.8;  // the outline stands this far up and left of the centre

// Narrows [t0, t1] to where p + t*d lies on the near side of one box edge.
bool clip(double p, double d, double lo, double hi, double& t0, double& t1) {
  if (d == 0) return p >= lo && p <= hi;
  double a = (lo - p) / d, b = (hi - p) / d;
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

}  // namespace

std::array<Segment, 7> bone_outline(const BoneMeasures& m) {
  using rt::geom::Vec2;
  const double a = m.angle * kDegToRad;
  const Vec2 ahead{std::cos(a), -std::sin(a)};
  const Vec2 side{ahead.y, -ahead.x};  // 90 degrees on from the axis
  const Vec2 c{m.x - kOutlineShift, m.y - kOutlineShift};
  const double h = m.length / 2, reach = h + m.cap_third_width;
  const double b = m.body_half_height, e = m.cap_half_height;
  auto across = [&](double along) {
    const Vec2 at = c + ahead * along;
    return Segment{at + side * e, at - side * e};
  };
  return {{
      {c + side * b - ahead * reach, c + side * b + ahead * reach},
      {c - side * b - ahead * reach, c - side * b + ahead * reach},
      across(reach),
      across(-reach),
      across(h),
      across(-h),
      {c - ahead * h, c + ahead * h},
  }};
}

bool outline_may_meet(const BoneMeasures& m, const rt::geom::Box& box) {
  const double cx = m.x - kOutlineShift, cy = m.y - kOutlineShift;
  const double h = std::fabs(m.length / 2), along = std::max(h, std::fabs(m.length / 2 + m.cap_third_width));
  const double across = std::max(std::fabs(m.body_half_height), std::fabs(m.cap_half_height));
  // Loosened a little, more far from the origin, so rounding in the outline never hides a meeting.
  const double reach = std::sqrt(along * along + across * across) * (1 + 1e-9) + 1e-9 * (1 + std::fabs(cx) + std::fabs(cy));
  const double dx = std::max({box.left - cx, 0.0, cx - box.right}), dy = std::max({box.top - cy, 0.0, cy - box.bottom});
  return !(dx * dx + dy * dy > reach * reach);
}

bool segment_meets_box(const Segment& s, const rt::geom::Box& box) {
  double t0 = 0, t1 = 1;
  const rt::geom::Vec2 d = s.b - s.a;
  return clip(s.a.x, d.x, box.left, box.right, t0, t1) && clip(s.a.y, d.y, box.top, box.bottom, t0, t1);
}

}  // namespace hw
