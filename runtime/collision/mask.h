#pragma once
// An instance's collision shape in room coordinates, from its mask sprite (mask_index, else
// sprite_index) following its scale (negative scales mirror) and angle.
#include <optional>

#include "runtime/collision/shape.h"
#include "runtime/sprite.h"

namespace rt {
class Instance;
}

namespace rt::collision {

// How an instance stands: where, how scaled and turned, which frame.
struct Placement {
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  double frame = 0;
};

// The mask of `sprite` placed so. No shape for a zero (or non-finite) scale or an empty bbox.
// With precise false a per-pixel mask counts as its turned bbox rectangle.
std::optional<Shape> mask_shape(const SpriteInfo& sprite, const Placement& placement, bool precise = true);
// The same shape written into `out` in place (empty when there is none), as a cache rebuilds it.
void place_mask_shape(const SpriteInfo& sprite, const Placement& placement, std::optional<Shape>& out,
                      bool precise = true);
// The same with the placement's angle already turned into its cosine and sine.
void place_mask_shape(const SpriteInfo& sprite, const Placement& placement, geom::Turn turn,
                      std::optional<Shape>& out, bool precise = true);

// The instance's shape with its mask at (x, y). An instance with neither a mask nor a sprite,
// or whose sprite is unknown, has no collision shape: nothing meets it.
std::optional<Shape> shape_of(const Instance& inst, double x, double y, bool precise = true);
std::optional<Shape> shape_of(const Instance& inst, bool precise = true);

}  // namespace rt::collision
