/*
 * Answers overlap, containment and bounds questions for convex polygons and ellipses, and builds
 * the affine maps that place them. Polygon pairs are settled by separating axes. Once an ellipse
 * is involved, the other shape is carried through the inverse of its map, so the question becomes
 * one about the unit disc at the origin and squared distances are compared with 1. That inverse
 * divides by the determinant, so flat ellipses are turned away before it is taken. The functions
 * share no state.
 */
#include "runtime/collision/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace rt::geom {

namespace {

// Projects p onto the line and clamps to the segment's ends; a zero-length segment measures to a.
// From (0,0) to the segment (1,-1)-(1,3), t is 4/16 = 0.25, the nearest point is (1,0) and the
// result is 1.
double distance_sq_to_segment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  double len_sq = dot(ab, ab);
  double t = len_sq > 0 ? std::clamp(dot(p - a, ab) / len_sq, 0.0, 1.0) : 0.0;
  Vec2 d = p - (a + ab * t);
  return dot(d, d);
}

// Squared distance from the origin of the point m(cos t, sin t) of the ellipse's outline.
double radius_sq_at(const Affine& m, double t) {
  Vec2 p = m.apply({std::cos(t), std::sin(t)});
  return dot(p, p);
}

// The smallest (or largest) squared distance from the origin to the outline of the ellipse m.
// Coarse sampling finds the basin; golden-section search then refines inside it.
double extreme_radius_sq(const Affine& m, bool largest) {
  constexpr int kSamples = 64;
  constexpr double kStep = 2 * std::numbers::pi / kSamples;
  auto better = [largest](double a, double b) { return largest ? a > b : a < b; };
  double best_t = 0, best = radius_sq_at(m, 0);
  for (int i = 1; i < kSamples; ++i) {
    double t = i * kStep, f = radius_sq_at(m, t);
    if (better(f, best)) best = f, best_t = t;
  }
  constexpr double kRatio = 0.6180339887498949;
  // The bracket reaches one sample step either side of the best sample. It may run below 0 or past
  // a full turn, which is harmless because sine and cosine repeat.
  double lo = best_t - kStep, hi = best_t + kStep;
  double t1 = hi - kRatio * (hi - lo), t2 = lo + kRatio * (hi - lo);
  double f1 = radius_sq_at(m, t1), f2 = radius_sq_at(m, t2);
  // Each pass keeps about 0.618 of the bracket and reuses one of the two inner values, so it costs
  // one new evaluation. After 48 passes the bracket is about 1e-10 of its first width.
  for (int i = 0; i < 48; ++i) {
    if (better(f1, f2)) {
      // The order matters: t1 and f1 must move into t2 and f2 before the next line overwrites
      // them.
      hi = t2, t2 = t1, f2 = f1;
      t1 = hi - kRatio * (hi - lo), f1 = radius_sq_at(m, t1);
    } else {
      lo = t1, t1 = t2, f1 = f2;
      t2 = lo + kRatio * (hi - lo), f2 = radius_sq_at(m, t2);
    }
  }
  double refined = better(f1, f2) ? f1 : f2;
  // Falling back to the best sample keeps the result from being worse than the coarse search.
  return better(refined, best) ? refined : best;
}

// The negated comparison also counts a NaN determinant as degenerate.
bool degenerate(const Affine& m) { return !(std::fabs(m.determinant()) > 0); }

// Projects the first n vertices of the polygon onto an axis. Inlined with the vertex counts, so
// two parallelograms (every bullet against a box) are tested fully unrolled.
[[gnu::always_inline]] inline void project(const Polygon& poly, int n, Vec2 axis, double& lo, double& hi) {
  lo = std::numeric_limits<double>::infinity();
  hi = -lo;
  for (int i = 0; i < n; ++i) {
    double d = dot(poly.v[static_cast<std::size_t>(i)], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// True when some edge normal of `poly` separates it from `other`; counts the axes tried.
[[gnu::always_inline]] inline bool has_separating_axis(const Polygon& poly, int n, const Polygon& other, int m,
                                                       int& axes) {
  // A point offers no axis, a segment one and a parallelogram two, its other sides being parallel
  // to the first pair.
  int edges = std::min(n - 1, 2);
  for (int i = 0; i < edges; ++i) {
    Vec2 a = poly.v[static_cast<std::size_t>(i)], b = poly.v[static_cast<std::size_t>((i + 1) % n)];
    Vec2 normal{a.y - b.y, b.x - a.x};
    // On a zero normal all projections are 0, and the touching test below would wrongly report a
    // separation.
    if (normal.x == 0 && normal.y == 0) continue;
    ++axes;
    double lo1, hi1, lo2, hi2;
    project(poly, n, normal, lo1, hi1);
    project(other, m, normal, lo2, hi2);
    // Equality counts as separated, which makes the test strict: [0,10] and [10,20] share no area.
    if (hi1 <= lo2 || hi2 <= lo1) return true;
  }
  return false;
}

[[gnu::always_inline]] inline bool polygons_overlap(const Polygon& a, int n, const Polygon& b, int m) {
  int axes = 0;
  if (has_separating_axis(a, n, b, m, axes) || has_separating_axis(b, m, a, n, axes)) return false;
  return axes > 0;  // two points (or zero-length pieces) have no area to share
}

}  // namespace

// Swaps and negates the linear entries over the determinant. Scale 2 with offset (10,4) inverts to
// scale 0.5 with offset (-5,-2).
Affine Affine::inverse() const {
  double det = determinant();
  Affine inv;
  inv.col_x = {col_y.y / det, -col_x.y / det};
  inv.col_y = {-col_y.x / det, col_x.x / det};
  // Uses the inverted columns, so it must follow the two lines that set them.
  inv.offset = inv.apply_linear(offset) * -1.0;
  return inv;
}

// The columns are directions and take just the linear part of next; the offset is a point and
// takes its translation too.
Affine Affine::then(const Affine& next) const {
  return {next.apply_linear(col_x), next.apply_linear(col_y), next.apply(offset)};
}

// Quarter turns come out exact, so a wall turned by 90 degrees keeps whole-pixel edges.
Turn turn_of(double angle_deg) {
  double turns = angle_deg / 90.0;
  if (std::isfinite(turns) && turns == std::floor(turns)) {
    constexpr double kCos[4] = {1, 0, -1, 0};
    constexpr double kSin[4] = {0, 1, 0, -1};
    // Reducing with fmod before the cast keeps huge angles within a long. The sign survives, hence
    // the +4: -90 degrees gives q = -1, index 3, cosine 0 and sine -1.
    long q = static_cast<long>(std::fmod(turns, 4.0));
    std::size_t i = static_cast<std::size_t>((q + 4) % 4);
    return {kCos[i], kSin[i]};
  }
  double rad = angle_deg * std::numbers::pi / 180.0;
  return {std::cos(rad), std::sin(rad)};
}

Affine sprite_to_world(Vec2 position, Vec2 origin, Vec2 scale, double angle_deg) {
  return sprite_to_world(position, origin, scale, turn_of(angle_deg));
}

Polygon make_point(Vec2 p) { return {{p}, 1}; }
Polygon make_segment(Vec2 a, Vec2 b) { return {{a, b}, 2}; }
// Corners run round the outline, so edges 0 and 1 are perpendicular, as the separating-axis test
// needs, and contains can walk the sides in order.
Polygon make_box(double left, double top, double right, double bottom) {
  return {{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}, 4};
}

Polygon transformed(const Polygon& poly, const Affine& map) {
  Polygon out = poly;
  for (int i = 0; i < poly.n; ++i) out.v[static_cast<std::size_t>(i)] = map.apply(poly.v[static_cast<std::size_t>(i)]);
  return out;
}

Ellipse make_circle(Vec2 centre, double radius) { return {{{radius, 0}, {0, radius}, centre}}; }

// Keeps make_box's corner order. A mirroring map reverses the winding, which the tests here
// accept.
void place_box(const Affine& map, double left, double top, double right, double bottom, Polygon& out) {
  out.v[0] = map.apply({left, top});
  out.v[1] = map.apply({right, top});
  out.v[2] = map.apply({right, bottom});
  out.v[3] = map.apply({left, bottom});
  out.n = 4;
}

namespace {

[[gnu::always_inline]] inline Box bounds_of_first(const Polygon& poly, int n) {
  Box b{poly.v[0].x, poly.v[0].y, poly.v[0].x, poly.v[0].y};
  for (int i = 1; i < n; ++i) {
    Vec2 p = poly.v[static_cast<std::size_t>(i)];
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

}  // namespace

// Parallelograms, the common shape, are bounded unrolled.
Box bounds_of(const Polygon& poly) { return poly.n == 4 ? bounds_of_first(poly, 4) : bounds_of_first(poly, poly.n); }

// Along one axis the outline is a cos t + b sin t, whose peak is hypot(a, b): x parts of 3 and 4
// give a half width of 5.
Box bounds_of(const Ellipse& e) {
  const Affine& m = e.map;
  double half_w = std::hypot(m.col_x.x, m.col_y.x), half_h = std::hypot(m.col_x.y, m.col_y.y);
  return {m.offset.x - half_w, m.offset.y - half_h, m.offset.x + half_w, m.offset.y + half_h};
}

bool contains(const Polygon& poly, Vec2 p) {
  if (poly.n < 3) return false;
  bool any_positive = false, any_negative = false;
  for (int i = 0; i < poly.n; ++i) {
    Vec2 a = poly.v[static_cast<std::size_t>(i)], b = poly.v[static_cast<std::size_t>((i + 1) % poly.n)];
    // The sign tells which side of the edge p is on; 0 is on its line and counts for neither. In
    // the box 0..10, (5,5) gives 50 on all sides, while (15,5) gives -50 on the right edge and
    // mixed signs, so it is outside.
    double side = cross(b - a, p - a);
    any_positive |= side > 0;
    any_negative |= side < 0;
  }
  return !(any_positive && any_negative);
}

bool contains(const Ellipse& e, Vec2 p) {
  if (degenerate(e.map)) return false;
  Vec2 q = e.map.inverse().apply(p);
  return dot(q, q) <= 1;
}

bool overlaps(const Polygon& a, const Polygon& b) {
  if (a.n == 4 && b.n == 4) return polygons_overlap(a, 4, b, 4);
  return polygons_overlap(a, a.n, b, b.n);
}

bool overlaps(const Polygon& poly, const Ellipse& e) {
  if (degenerate(e.map)) return false;
  Polygon p = transformed(poly, e.map.inverse());  // the ellipse becomes the unit disc at the origin
  // Catches a polygon that surrounds the disc, whose edges may all be farther than 1 from the
  // centre.
  if (contains(p, {})) return true;
  if (p.n == 1) return dot(p.v[0], p.v[0]) < 1;
  // A segment has one edge; wrapping round would just measure it again backwards.
  int edges = p.n == 2 ? 1 : p.n;
  for (int i = 0; i < edges; ++i)
    if (distance_sq_to_segment({}, p.v[static_cast<std::size_t>(i)], p.v[static_cast<std::size_t>((i + 1) % p.n)]) < 1)
      return true;
  return false;
}

bool overlaps(const Ellipse& a, const Ellipse& b) {
  if (degenerate(a.map) || degenerate(b.map)) return false;
  Affine b_in_a = b.map.then(a.map.inverse());  // a becomes the unit disc at the origin
  // Tests whether a's centre lies in b, which covers a sitting deep inside b, where b's outline
  // stays far away. In the remaining overlaps b's outline enters the unit disc.
  Vec2 origin_in_b = b_in_a.inverse().apply({});
  if (dot(origin_in_b, origin_in_b) < 1) return true;
  return extreme_radius_sq(b_in_a, false) < 1;
}

// The hole is convex, so having all vertices inside puts the whole polygon inside. A polygon
// without vertices is not inside.
bool inside(const Polygon& poly, const Ellipse& hole) {
  for (int i = 0; i < poly.n; ++i)
    if (!contains(hole, poly.v[static_cast<std::size_t>(i)])) return false;
  return poly.n > 0;
}

// The farthest outline point decides: if it is within the hole's unit disc, so is the rest.
bool inside(const Ellipse& e, const Ellipse& hole) {
  if (degenerate(hole.map)) return false;
  return extreme_radius_sq(e.map.then(hole.map.inverse()), true) <= 1;
}

}  // namespace rt::geom
