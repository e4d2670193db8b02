#include "runtime/collision/collision.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"

namespace rt {

using collision::Shape;
using collision::shape_of;

namespace {

// The first live instance of the target, in creation order, other than not_me, that `meets` takes.
template <class F>
Instance* first_meeting(Runtime& runtime, int target, const Instance* not_me, F&& meets) {
  auto accept = [&](Instance& inst) { return &inst != not_me && meets(inst); };
  if (target >= kFirstInstanceId) {
    Instance* one = runtime.find(target);
    return one && accept(*one) ? one : nullptr;
  }
  return runtime.find_first(target, accept);
}

}  // namespace

Instance* collision_shape(Runtime& runtime, const Shape& shape, int target, bool precise, const Instance* not_me) {
  return first_meeting(runtime, target, not_me, [&](const Instance& other) {
    std::optional<Shape> theirs = shape_of(other, precise);
    return theirs && collision::overlaps(shape, *theirs);
  });
}

Instance* collision_point(Runtime& runtime, double x, double y, int target, bool precise, const Instance* not_me) {
  return first_meeting(runtime, target, not_me, [&](const Instance& other) {
    std::optional<Shape> theirs = shape_of(other, precise);
    return theirs && collision::contains(*theirs, {x, y});
  });
}

Instance* collision_rectangle(Runtime& runtime, double x1, double y1, double x2, double y2, int target, bool precise,
                              const Instance* not_me) {
  Shape box = geom::make_box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  return collision_shape(runtime, box, target, precise, not_me);
}

Instance* collision_line(Runtime& runtime, double x1, double y1, double x2, double y2, int target, bool precise,
                         const Instance* not_me) {
  return collision_shape(runtime, geom::make_segment({x1, y1}, {x2, y2}), target, precise, not_me);
}

Instance* collision_circle(Runtime& runtime, double x, double y, double radius, int target, bool precise,
                           const Instance* not_me) {
  if (std::isnan(radius)) return nullptr;
  if (radius <= 0) return collision_point(runtime, x, y, target, precise, not_me);
  return collision_shape(runtime, geom::make_circle({x, y}, radius), target, precise, not_me);
}

Instance* instance_place(const Instance& inst, double x, double y, int target) {
  std::optional<Shape> mine = shape_of(inst, x, y);
  if (!mine) return nullptr;
  return collision_shape(inst.runtime(), *mine, target, true, &inst);
}

bool place_meeting(const Instance& inst, double x, double y, int target) {
  return instance_place(inst, x, y, target) != nullptr;
}

geom::Box bbox_of(const Instance& inst) {
  std::optional<Shape> mine = shape_of(inst);
  return mine ? collision::bounds_of(*mine) : geom::Box{inst.x, inst.y, inst.x, inst.y};
}

bool is_outside_room(const Instance& inst) {
  const RoomDef* room = inst.runtime().room_def(inst.runtime().room());
  if (!room) return false;
  double w = room->width, h = room->height;
  std::optional<Shape> mine = shape_of(inst);
  if (!mine) return !(inst.x >= 0 && inst.x < w && inst.y >= 0 && inst.y < h);
  // A shape that only touches the room's edge from outside covers none of its pixels.
  geom::Box box = collision::bounds_of(*mine);
  return !(box.right > 0 && box.left < w && box.bottom > 0 && box.top < h);
}

}  // namespace rt
