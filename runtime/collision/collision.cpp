#include "runtime/collision/collision.h"

#include <algorithm>
#include <cmath>

#include "runtime/collision/shape_cache.h"
#include "runtime/runtime.h"

namespace rt {

using collision::Shape;
using collision::shape_of;

namespace {

using collision::CachedShape;
using collision::current_shape;
using geom::Box;
using geom::Vec2;

// Rejects below are only ever loosened by this much (more far from the origin, where coordinates
// are coarser), so rounding never rules out a real meeting.
inline double slack_at(Vec2 at) { return 1e-9 * (1 + std::fabs(at.x) + std::fabs(at.y)); }
inline double loosened(double reach, Vec2 at) { return reach * (1 + 1e-9) + slack_at(at); }

bool finite(const Box& b) {
  return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom);
}

// Whether the disc about c reaches the box.
bool disc_reaches(Vec2 c, double reach, const Box& b) {
  const double dx = std::max({b.left - c.x, 0.0, c.x - b.right}), dy = std::max({b.top - c.y, 0.0, c.y - b.bottom});
  return dx * dx + dy * dy <= reach * reach;
}


// How far from its position an instance's mask can reach: its mask sprite's reach under the larger
// scale; huge when the sprite is unknown, so it rules nothing out.
inline double reach_of(const SpriteRegistry& sprites, const Instance& inst) {
  return sprites.reach(inst.mask_sprite()) * std::max(std::fabs(inst.image_xscale), std::fabs(inst.image_yscale));
}

// A disc that holds what a query tests with, so an instance whose own disc is apart from it is
// ruled out without looking at any shape. The loosening about its centre is worked out once, for
// every instance the query looks at.
struct Disc {
  Vec2 centre{};
  double reach = INFINITY;
  double slack = slack_at({});

  static Disc around(Vec2 centre, double reach) { return {centre, reach, slack_at(centre)}; }
  bool reaches(const SpriteRegistry& sprites, const Instance& other) const {
    const double apart = (reach + reach_of(sprites, other)) * (1 + 1e-9) + slack;
    const double dx = other.x - centre.x, dy = other.y - centre.y;
    return dx * dx + dy * dy <= apart * apart;
  }
};

// What a query tests with: a shape, its bounds, and a disc that holds it.
struct Probe {
  const Shape* shape = nullptr;
  Box bounds{};
  bool finite = false, polygon = false;
  Disc disc;

  void set(const Shape& s) {
    shape = &s;
    bounds = collision::bounds_of(s);
    finite = ::rt::finite(bounds);
    polygon = std::holds_alternative<geom::Polygon>(s);
  }
  void set(const CachedShape& c) {
    shape = &*c.shape;
    bounds = c.bounds;
    finite = c.finite;
    polygon = c.polygon;
  }
  // The probe's shape against an instance's cached one: the same answer as collision::overlaps.
  bool meets(const CachedShape& theirs) const {
    if (!finite || !theirs.finite) return collision::overlaps(*shape, *theirs.shape);
    if (!geom::boxes_meet(bounds, theirs.bounds)) return false;
    if (polygon && theirs.polygon) return geom::overlaps(std::get<geom::Polygon>(*shape), std::get<geom::Polygon>(*theirs.shape));
    return collision::overlaps(*shape, *theirs.shape);
  }
};

// Whether the instance's mask is a per-pixel one, which a query that is not precise sees as a box.
bool has_pixel_mask(const Instance& inst) {
  const SpriteInfo* sprite = inst.runtime().sprites().get(inst.mask_sprite());
  return sprite && sprite->mask == MaskKind::Precise;
}

// The first live instance of the target, in creation order, other than not_me, that `meets` takes.
// One instance asked for by id is the usual case: a bullet asking about the soul.
template <class F>
inline Instance* first_meeting(Runtime& runtime, int target, const Instance* not_me, F&& meets) {
  if (target >= kFirstInstanceId) {
    Instance* one = runtime.find(target);
    return one && one != not_me && meets(*one) ? one : nullptr;
  }
  return runtime.find_first(target, [&](const Instance& inst) { return &inst != not_me && meets(inst); });
}

bool meets_current_shape(const Probe& probe, const Instance& other) {
  const CachedShape& theirs = current_shape(other);
  return theirs.shape && probe.meets(theirs);
}

bool probe_meets(const Probe& probe, const SpriteRegistry& sprites, const Instance& other, bool precise) {
  if (!precise && has_pixel_mask(other)) {
    std::optional<Shape> theirs = shape_of(other, false);
    return theirs && collision::overlaps(*probe.shape, *theirs);
  }
  return probe.disc.reaches(sprites, other) && meets_current_shape(probe, other);
}

Probe probe_for(const Shape& shape) {
  Probe probe;
  probe.set(shape);
  if (probe.finite)
    probe.disc = Disc::around(
        {(probe.bounds.left + probe.bounds.right) / 2, (probe.bounds.top + probe.bounds.bottom) / 2},
        std::hypot(probe.bounds.right - probe.bounds.left, probe.bounds.bottom - probe.bounds.top) / 2);
  return probe;
}

// The instance's mask placed at (x, y) against another's current shape, exactly; only asked once
// the two are within reach, so the far case never builds a shape.
bool mask_meets(const Instance& inst, double x, double y, const Instance& other) {
  Probe probe;
  std::optional<Shape> moved;
  if (x != inst.x || y != inst.y) {
    if (!(moved = shape_of(inst, x, y))) return false;
    probe.set(*moved);
  } else {
    const CachedShape& mine = current_shape(inst);
    if (!mine.shape) return false;
    probe.set(mine);
  }
  return meets_current_shape(probe, other);
}

// The other instance when the mask placed at (x, y) meets it, kept out of line so that the far
// case pays for none of this.
[[gnu::noinline]] Instance* placed_meeting(const Instance& inst, double x, double y, Instance& other) {
  return mask_meets(inst, x, y, other) ? &other : nullptr;
}

// The first instance of a class (or of any, for kAll) that the instance's mask placed at (x, y),
// reaching `reach` from there, meets.
[[gnu::noinline]] Instance* first_placed_meeting(const Instance& inst, double x, double y, double reach, int target) {
  const SpriteRegistry& sprites = inst.runtime().sprites();
  const Disc disc = Disc::around({x, y}, reach);
  return inst.runtime().find_first(target, [&](const Instance& other) {
    return &other != &inst && disc.reaches(sprites, other) && mask_meets(inst, x, y, other);
  });
}

// One instance (or none) against the mask placed at (x, y), reaching `reach` from there.
inline Instance* placed_meeting_one(const Instance& inst, double x, double y, double reach, Instance* one) {
  if (!one || one == &inst || !Disc::around({x, y}, reach).reaches(inst.runtime().sprites(), *one)) return nullptr;
  return placed_meeting(inst, x, y, *one);
}

// A target by an id not asked for lately, or a class without exactly one member: kept out of line,
// so the usual query saves no registers and calls nothing until it meets.
[[gnu::noinline]] Instance* placed_meeting_looked_up(const Instance& inst, double x, double y, double reach, int target) {
  if (target >= kFirstInstanceId) return placed_meeting_one(inst, x, y, reach, inst.runtime().find(target));
  return first_placed_meeting(inst, x, y, reach, target);
}

}  // namespace

Instance* collision_shape(Runtime& runtime, const Shape& shape, int target, bool precise, const Instance* not_me) {
  const Probe probe = probe_for(shape);
  const SpriteRegistry& sprites = runtime.sprites();
  return first_meeting(runtime, target, not_me,
                       [&](const Instance& other) { return probe_meets(probe, sprites, other, precise); });
}

Instance* collision_point(Runtime& runtime, double x, double y, int target, bool precise, const Instance* not_me) {
  return first_meeting(runtime, target, not_me, [&](const Instance& other) {
    if (!precise && has_pixel_mask(other)) {
      std::optional<Shape> theirs = shape_of(other, false);
      return theirs && collision::contains(*theirs, {x, y});
    }
    const CachedShape& theirs = current_shape(other);
    if (!theirs.shape) return false;
    if (theirs.finite && !disc_reaches({x, y}, loosened(0, {x, y}), theirs.bounds)) return false;
    return collision::contains(*theirs.shape, {x, y});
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

// The instance's own shape is built only once something comes within reach: a bullet far from
// everything it asks about never turns its mask at all. An instance without a sprite stops here;
// an unknown sprite reaches everything but has no shape, so it meets nothing either.
Instance* instance_place(const Instance& inst, double x, double y, int target) {
  if (inst.mask_sprite() < 0) return nullptr;
  Runtime& runtime = inst.runtime();
  const SpriteRegistry& sprites = runtime.sprites();
  const double reach = reach_of(sprites, inst);
  // One instance, asked for lately by id or as the one member of its class (the soul), is the usual
  // case: ruled out without a frame of its own; only a meeting within reach goes on, as a tail call.
  Instance* one = nullptr;
  if (target >= kFirstInstanceId) {
    one = runtime.find_cached(target);
  } else if (Instance* sole = runtime.sole_member_of(target)) {
    if (!sole->exists()) return nullptr;
    one = sole;
  }
  if (!one) return placed_meeting_looked_up(inst, x, y, reach, target);
  return placed_meeting_one(inst, x, y, reach, one);
}

geom::Box bbox_of(const Instance& inst) {
  const CachedShape& mine = current_shape(inst);
  return mine.shape ? mine.bounds : geom::Box{inst.x, inst.y, inst.x, inst.y};
}

bool is_outside_room(const Instance& inst) {
  const RoomDef* room = inst.runtime().room_def(inst.runtime().room());
  if (!room) return false;
  double w = room->width, h = room->height;
  const CachedShape& mine = current_shape(inst);
  if (!mine.shape) return !(inst.x >= 0 && inst.x < w && inst.y >= 0 && inst.y < h);
  // A shape that only touches the room's edge from outside covers none of its pixels.
  const geom::Box& box = mine.bounds;
  return !(box.right > 0 && box.left < w && box.bottom > 0 && box.top < h);
}

}  // namespace rt
