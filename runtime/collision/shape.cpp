/*
 * Answers bounds, point and overlap queries on the Shape variant by dispatching to the geometry
 * functions. An overlap query first rejects pairs by their boxes, then peels off the special kinds
 * in order: pixel masks, then rings, then plain polygons and ellipses. Masks are tested pixel by
 * pixel, and a ring is its outer ellipse minus whatever fits wholly in the hole.
 */
#include "runtime/collision/shape.h"

#include <algorithm>
#include <cmath>

namespace rt::collision {

using geom::Box;
using geom::Ellipse;
using geom::Polygon;
using geom::Vec2;

// Both range checks are needed: the first limits hits to the bbox, the second keeps the index
// inside the bitmap should the bbox reach past it.
bool PixelMask::solid_at(int column, int row) const {
  if (column < left || column > right || row < top || row > bottom) return false;
  if (column < 0 || row < 0 || column >= width || row >= height) return false;
  return bits[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] != 0;
}

namespace {

// The pixel column or row holding the coordinate, kept within [lo, hi] (also for huge values).
int pixel_index(double v, int lo, int hi) {
  // Clamping comes before the cast because converting an out-of-range double to int is undefined.
  // The negated test sends NaN to lo.
  double f = std::floor(v);
  if (!(f >= lo)) return lo;
  if (f > hi) return hi;
  return static_cast<int>(f);
}

// Shapes from non-finite numbers meet nothing (a NaN would pass every separating-axis test).
bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite(const Box& b) { return finite(Vec2{b.left, b.top}) && finite(Vec2{b.right, b.bottom}); }

Polygon local_extent(const PixelMask& m) { return geom::make_box(m.left, m.top, m.right + 1.0, m.bottom + 1.0); }

// Merges several lambdas into one visitor, so std::visit picks the branch by the held type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Whether `shape` lies wholly inside a ring's hole (then it misses the ring).
bool inside_hole(const Shape& shape, const Ellipse& hole) {
  // A ring is judged by its outer ellipse, since that encloses the rest of it. Masks do not get
  // this far from overlaps, which handles them first.
  return std::visit(Overloaded{[&](const Polygon& p) { return geom::inside(p, hole); },
                               [&](const Ellipse& e) { return geom::inside(e, hole); },
                               [&](const Ring& r) { return geom::inside(r.outer, hole); },
                               [](const PixelMask&) { return false; }},
                    shape);
}

// Points and segments meet the mask's pixel squares exactly, in the mask's own frame. Any other
// shape is sampled at the centres of the room pixels where both bounds meet.
bool mask_overlaps(const PixelMask& mask, const Shape& other) {
  const Polygon* thin = std::get_if<Polygon>(&other);
  if (thin && thin->n == 1) return contains(mask, thin->v[0]);
  if (thin && thin->n == 2) {
    Polygon local = geom::transformed(*thin, mask.to_local);
    Box window = geom::bounds_of(local);
    // Clamping can pull in edge pixels for a segment that passes outside the mask; the exact test
    // in the loop rejects those.
    int c0 = pixel_index(window.left, mask.left, mask.right), c1 = pixel_index(window.right, mask.left, mask.right);
    int r0 = pixel_index(window.top, mask.top, mask.bottom), r1 = pixel_index(window.bottom, mask.top, mask.bottom);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (mask.solid_at(c, r) && geom::overlaps(geom::make_box(c, r, c + 1.0, r + 1.0), local)) return true;
    return false;
  }
  Box mine = bounds_of(Shape{mask}), theirs = bounds_of(other);
  // Both bounds are finite here: the mask's come from its sprite and a finite placement.
  double left = std::max(mine.left, theirs.left), right = std::min(mine.right, theirs.right);
  double top = std::max(mine.top, theirs.top), bottom = std::min(mine.bottom, theirs.bottom);
  // Counted loops: far from the origin adding 1 to a coordinate may not change it.
  double x0 = std::floor(left) + 0.5, y0 = std::floor(top) + 0.5;
  // Counts the pixel centres from x0 that lie before right. With left 2.7 and right 5.2, x0 is 2.5
  // and 3 columns give 2.5, 3.5 and 4.5. An empty range gives a count of 0 or less and no pass.
  double columns = std::ceil(right - x0), rows = std::ceil(bottom - y0);
  for (double j = 0; j < rows; ++j) {
    for (double i = 0; i < columns; ++i) {
      Vec2 p{x0 + i, y0 + j};
      // The first centre can fall before the shared area, as 2.5 does for a left of 2.7, so it is
      // checked again here. A hit needs one centre inside both shapes, so an overlap that covers
      // no centre is not reported.
      if (p.x >= left && p.y >= top && contains(mask, p) && contains(other, p)) return true;
    }
  }
  return false;
}

}  // namespace

// A ring's hole does not affect its box. A mask's box surrounds its turned bbox, whether or not
// the pixels at the edge are solid.
Box bounds_of(const Shape& shape) {
  return std::visit(Overloaded{[](const Polygon& p) { return geom::bounds_of(p); },
                               [](const Ellipse& e) { return geom::bounds_of(e); },
                               [](const Ring& r) { return geom::bounds_of(r.outer); },
                               [](const PixelMask& m) { return geom::bounds_of(geom::transformed(local_extent(m), m.to_world)); }},
                    shape);
}

bool contains(const Shape& shape, Vec2 p) {
  if (!finite(p)) return false;
  return std::visit(Overloaded{[&](const Polygon& poly) { return geom::contains(poly, p); },
                               [&](const Ellipse& e) { return geom::contains(e, p); },
                               [&](const Ring& r) { return geom::contains(r.outer, p) && !geom::contains(r.hole, p); },
                               [&](const PixelMask& m) {
                                 Vec2 q = m.to_local.apply(p);
                                 // Runs before the casts so that they stay within int range, and
                                 // also rejects a NaN from the map. The far edges are open because
                                 // pixel right ends just before right + 1.
                                 if (!(q.x >= m.left && q.x < m.right + 1.0 && q.y >= m.top && q.y < m.bottom + 1.0))
                                   return false;
                                 return m.solid_at(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)));
                               }},
                    shape);
}

bool overlaps(const Shape& a, const Shape& b) {
  Box box_a = bounds_of(a), box_b = bounds_of(b);
  // The box test is closed, so it discards no pair that the exact tests would accept.
  if (!finite(box_a) || !finite(box_b) || !geom::boxes_meet(box_a, box_b)) return false;
  // Masks must go before rings: mask_overlaps samples a ring through contains, which respects the
  // hole. The mask goes first in the call, whichever side it came from.
  if (const auto* m = std::get_if<PixelMask>(&a)) return mask_overlaps(*m, b);
  if (const auto* m = std::get_if<PixelMask>(&b)) return mask_overlaps(*m, a);
  // Recursion unwraps one ring at a time, so two rings pass through both lines. With outer radius
  // 10 and hole radius 5, a centred circle of radius 3 meets the outer ellipse but lies in the
  // hole, so it misses.
  if (const auto* r = std::get_if<Ring>(&a)) return overlaps(Shape{r->outer}, b) && !inside_hole(b, r->hole);
  if (const auto* r = std::get_if<Ring>(&b)) return overlaps(a, Shape{r->outer}) && !inside_hole(a, r->hole);
  // Just polygons and ellipses arrive here. The generic last branch exists because std::visit must
  // compile for all pairs of types, and the exact overloads win over it.
  return std::visit(Overloaded{[](const Polygon& p, const Polygon& q) { return geom::overlaps(p, q); },
                               [](const Polygon& p, const Ellipse& e) { return geom::overlaps(p, e); },
                               [](const Ellipse& e, const Polygon& p) { return geom::overlaps(p, e); },
                               [](const Ellipse& e, const Ellipse& f) { return geom::overlaps(e, f); },
                               [](const auto&, const auto&) { return false; }},
                    a, b);
}

}  // namespace rt::collision
