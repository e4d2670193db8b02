#pragma once
// An instance's collision shape for the pose it was built for (position, angle, scales, mask
// sprite and, for per-pixel masks, frame), kept until the pose changes, with its bounds and the
// radius around its position that holds it, so a query can rule an instance out cheaply.
#include <cstdint>
#include <optional>

#include "runtime/collision/shape.h"

namespace rt {
class Instance;
}

namespace rt::collision {

struct PoseKey {
  double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0, frame = 0;
  int sprite = -1;
  std::uint64_t sprites_version = 0;  // sprites replaced under the same id change it
};

struct CachedShape {
  PoseKey key;
  bool built = false;
  std::optional<Shape> shape;
  geom::Box bounds{};
  bool finite = false;   // bounds finite: only then do the cheap rejects apply
  bool polygon = false;  // a polygon, tested directly against another without the generic dispatch
  bool by_frame = false;  // a per-pixel mask, which looks different from one frame to the next
  // The cosine and sine of the last angle built for: a shape that moves without turning, the
  // usual bullet, is rebuilt without them.
  double turned_angle = 0;
  geom::Turn turn;
};

// The instance's shape at its own position, rebuilt first when its pose changed.
const CachedShape& current_shape(const Instance& inst);

}  // namespace rt::collision
