#pragma once
// Collision queries over the live instances. A target is an instance id (that one instance), a
// class id (its instances and its descendants') or kAll. Queries that find return the first
// instance met in creation order, or null. Instances without a collision shape meet nothing.
// With `precise` false, per-pixel masks count as their turned bbox rectangle.
#include "runtime/collision/geometry.h"
#include "runtime/collision/mask.h"
#include "runtime/collision/shape.h"
#include "runtime/ids.h"

namespace rt {

class Instance;
class Runtime;

Instance* collision_point(Runtime& runtime, double x, double y, int target, bool precise = true,
                          const Instance* not_me = nullptr);
// The rectangle between two corners given in any order.
Instance* collision_rectangle(Runtime& runtime, double x1, double y1, double x2, double y2, int target,
                              bool precise = true, const Instance* not_me = nullptr);
Instance* collision_line(Runtime& runtime, double x1, double y1, double x2, double y2, int target,
                         bool precise = true, const Instance* not_me = nullptr);
// A radius of 0 or less tests the centre point.
Instance* collision_circle(Runtime& runtime, double x, double y, double radius, int target, bool precise = true,
                           const Instance* not_me = nullptr);
Instance* collision_shape(Runtime& runtime, const collision::Shape& shape, int target, bool precise = true,
                          const Instance* not_me = nullptr);

// The instance's own mask placed at (x, y) instead of its position, against the target; never itself.
Instance* instance_place(const Instance& inst, double x, double y, int target);
inline bool place_meeting(const Instance& inst, double x, double y, int target) {
  return instance_place(inst, x, y, target) != nullptr;
}

// The room-space box around the instance's collision shape; a bare point at its position when it
// has no shape.
geom::Box bbox_of(const Instance& inst);
// Whether the instance's shape (or, without one, its position) lies wholly outside the room.
bool is_outside_room(const Instance& inst);

}  // namespace rt
