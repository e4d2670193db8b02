/*
 * Turns a sprite's mask description and a placement into a room-space Shape. The instance
 * overloads pick the sprite and fill in the placement, mask_shape supplies an empty result, and
 * place_mask_shape does the work by building one sprite-to-room map and applying it to the bbox
 * according to the mask kind. An unusable placement or sprite leaves the result empty.
 */
#include "runtime/collision/mask.h"

#include <cmath>

#include "runtime/runtime.h"

namespace rt::collision {

using geom::Affine;
using geom::Polygon;

namespace {

// A zero scale would flatten the map and leave it without an inverse. The frame is left out
// because frame_bits copes with a non-finite one itself.
bool usable(const Placement& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.angle) && std::isfinite(p.xscale) &&
         std::isfinite(p.yscale) && p.xscale != 0 && p.yscale != 0;
}

// The per-pixel bitmap of the placement's frame, or null when the sprite has none of the right size.
const std::vector<std::uint8_t>* frame_bits(const SpriteInfo& sprite, double frame) {
  if (sprite.pixel_masks.empty()) return nullptr;
  double count = static_cast<double>(sprite.pixel_masks.size());
  // Frames wrap in both directions: of 4 masks, frame 5.7 takes index 1 and frame -1 takes index
  // 3. A non-finite frame takes index 0.
  double index = std::isfinite(frame) ? std::fmod(std::floor(frame), count) : 0.0;
  if (index < 0) index += count;
  const auto& bits = sprite.pixel_masks[static_cast<std::size_t>(index)];
  // solid_at indexes by width and height, so a bitmap of another size would be read out of bounds.
  std::size_t expected = static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height);
  return sprite.width > 0 && sprite.height > 0 && bits.size() == expected ? &bits : nullptr;
}

// The ellipse filling the local rectangle [l, r] x [t, b], seen in the room.
geom::Ellipse local_ellipse(const Affine& to_world, double l, double t, double r, double b) {
  // Scales the unit disc to half the rectangle's size and moves it to the centre: [0,10] x [0,4]
  // gives radii 5 and 2 about (5,2).
  Affine disc{{(r - l) / 2, 0}, {0, (b - t) / 2}, {(l + r) / 2, (t + b) / 2}};
  return {disc.then(to_world)};
}

}  // namespace

void place_mask_shape(const SpriteInfo& sprite, const Placement& p, std::optional<Shape>& out, bool precise) {
  place_mask_shape(sprite, p, usable(p) ? geom::turn_of(p.angle) : geom::Turn{}, out, precise);
}

void place_mask_shape(const SpriteInfo& sprite, const Placement& p, geom::Turn turn, std::optional<Shape>& out,
                      bool precise) {
  const BoundingBox& box = sprite.bbox;
  if (!usable(p) || box.right < box.left || box.bottom < box.top) {
    out.reset();
    return;
  }
  Affine to_world = geom::sprite_to_world({p.x, p.y}, {sprite.xorigin, sprite.yorigin}, {p.xscale, p.yscale}, turn);
  // The bbox names its last pixel inclusively, so 0 to 15 spans 16 units.
  double l = box.left, t = box.top, r = box.right + 1.0, b = box.bottom + 1.0;
  // Boxes, the common masks, have their four corners written straight into the shape, into the
  // polygon already there when there is one.
  auto corners = [&]() -> Polygon& {
    Polygon* turned = out ? std::get_if<Polygon>(&*out) : nullptr;
    if (!turned) turned = &std::get<Polygon>(out.emplace(std::in_place_type<Polygon>));
    geom::place_box(to_world, l, t, r, b, *turned);
    return *turned;
  };
  switch (sprite.mask) {
    case MaskKind::Rectangle: {
      Polygon& turned = corners();
      // This kind stays axis-aligned: it becomes the box around the turned corners, so a 10 by 10
      // square turned 45 degrees is about 14.14 wide.
      geom::Box around = geom::bounds_of(turned);
      turned = geom::make_box(around.left, around.top, around.right, around.bottom);
      return;
    }
    case MaskKind::RotatedRectangle:
      corners();
      return;
    case MaskKind::Ellipse:
      out = Shape{local_ellipse(to_world, l, t, r, b)};
      return;
    case MaskKind::Ring: {
      geom::Ellipse outer = local_ellipse(to_world, l, t, r, b);
      // The hole is centred in the bbox and measured in sprite pixels, so it scales and turns with
      // the outer ellipse. A zero, negative or NaN radius leaves a plain ellipse.
      double hole = sprite.ring_hole_radius, cx = (l + r) / 2, cy = (t + b) / 2;
      if (!(hole > 0)) out = Shape{outer};
      else out = Shape{Ring{outer, local_ellipse(to_world, cx - hole, cy - hole, cx + hole, cy + hole)}};
      return;
    }
    case MaskKind::Precise: {
      const std::vector<std::uint8_t>* bits = precise ? frame_bits(sprite, p.frame) : nullptr;
      if (!bits) {
        corners();
        return;
      }
      // The shape borrows the sprite's bitmap instead of copying it, so the sprite's masks must
      // outlive it. The inverse exists because usable refused zero scales.
      out = Shape{PixelMask{bits->data(), sprite.width, sprite.height, box.left, box.top, box.right, box.bottom,
                            to_world, to_world.inverse()}};
      return;
    }
  }
  // Reached just for a mask value outside the cases above; clears what an earlier build left.
  out.reset();
}

std::optional<Shape> mask_shape(const SpriteInfo& sprite, const Placement& p, bool precise) {
  std::optional<Shape> shape;
  place_mask_shape(sprite, p, shape, precise);
  return shape;
}

std::optional<Shape> shape_of(const Instance& inst, double x, double y, bool precise) {
  // A negative index means none, so the sprite's own index stands in for a missing mask.
  SpriteId mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  const SpriteInfo* sprite = mask >= 0 ? inst.runtime().sprites().get(mask) : nullptr;
  if (!sprite) return std::nullopt;
  return mask_shape(*sprite, {x, y, inst.image_xscale, inst.image_yscale, inst.image_angle, inst.image_index}, precise);
}

std::optional<Shape> shape_of(const Instance& inst, bool precise) { return shape_of(inst, inst.x, inst.y, precise); }

}  // namespace rt::collision
