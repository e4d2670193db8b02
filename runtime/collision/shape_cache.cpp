#include "runtime/collision/shape_cache.h"

#include <algorithm>
#include <cmath>

#include "runtime/collision/mask.h"
#include "runtime/runtime.h"

namespace rt::collision {

namespace {


bool finite(const geom::Box& b) {
  return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom);
}

// Whether the cache was built for the instance as it stands. The same mask sprite in the same
// registry is the same kind of mask, so the frame counts only when it did at the last build.
bool holds_pose(const CachedShape& c, const Instance& inst, SpriteId mask, std::uint64_t sprites_version) {
  const PoseKey& k = c.key;
  return c.built && k.x == inst.x && k.y == inst.y && k.angle == inst.image_angle &&
         k.xscale == inst.image_xscale && k.yscale == inst.image_yscale && k.sprite == mask &&
         k.sprites_version == sprites_version && (!c.by_frame || k.frame == inst.image_index);
}

}  // namespace

const CachedShape& current_shape(const Instance& inst) {
  const SpriteRegistry& sprites = inst.runtime().sprites();
  const SpriteId mask = inst.mask_sprite();
  if (!inst.shape_) inst.shape_ = std::make_unique<CachedShape>();
  CachedShape& c = *inst.shape_;
  if (holds_pose(c, inst, mask, sprites.version())) return c;
  const SpriteInfo* sprite = mask >= 0 ? sprites.get(mask) : nullptr;
  c.by_frame = sprite && sprite->mask == MaskKind::Precise;
  c.key = {inst.x,           inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle,
           c.by_frame ? inst.image_index : 0.0, mask, sprites.version()};
  c.built = true;
  if (sprite) {
    if (c.turned_angle != inst.image_angle) {
      c.turn = geom::turn_of(inst.image_angle);
      c.turned_angle = inst.image_angle;
    }
    place_mask_shape(*sprite, {inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle, inst.image_index},
                     c.turn, c.shape);
  } else {
    c.shape.reset();
  }
  const geom::Polygon* polygon = c.shape ? std::get_if<geom::Polygon>(&*c.shape) : nullptr;
  c.bounds = polygon ? geom::bounds_of(*polygon) : c.shape ? bounds_of(*c.shape) : geom::Box{};
  c.finite = c.shape && finite(c.bounds);
  c.polygon = polygon != nullptr;
  return c;
}

}  // namespace rt::collision
