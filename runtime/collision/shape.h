#pragma once
// A collision shape in room coordinates: a convex polygon (point, segment, rectangle), an
// ellipse, a ring, or a per-pixel mask seen through its sprite-to-room map.
#include <cstdint>
#include <variant>

#include "runtime/collision/geometry.h"

namespace rt::collision {

struct Ring {
  geom::Ellipse outer, hole;
};

// Solid where bits[row * width + column] is non-zero; pixel (c, r) covers [c, c+1) x [r, r+1) in
// the sprite's own frame. Only the pixels inside [left, right] x [top, bottom] count.
struct PixelMask {
  const std::uint8_t* bits = nullptr;
  int width = 0, height = 0;
  int left = 0, top = 0, right = -1, bottom = -1;
  geom::Affine to_world, to_local;

  bool solid_at(int column, int row) const;
};

using Shape = std::variant<geom::Polygon, geom::Ellipse, Ring, PixelMask>;

geom::Box bounds_of(const Shape& shape);
bool contains(const Shape& shape, geom::Vec2 p);
bool overlaps(const Shape& a, const Shape& b);

}  // namespace rt::collision
