#include "runtime/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

// The mask's bbox corners are the farthest it reaches; an axis-aligned box around the turned bbox
// reaches a factor of sqrt 2 farther at worst.
double mask_reach(const SpriteInfo& s) {
  const BoundingBox& b = s.bbox;
  double farthest = 0;
  for (double cx : {double(b.left), b.right + 1.0})
    for (double cy : {double(b.top), b.bottom + 1.0}) farthest = std::max(farthest, std::hypot(cx - s.xorigin, cy - s.yorigin));
  return s.mask == MaskKind::Rectangle ? farthest * std::numbers::sqrt2 : farthest;
}

}  // namespace

SpriteId SpriteRegistry::add(SpriteInfo info) {
  ++version_;
  double reach = mask_reach(info);
  double frames = info.frames;
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
    reach_[static_cast<std::size_t>(it->second)] = reach;
    frames_[static_cast<std::size_t>(it->second)] = frames;
    return it->second;
  }
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  by_name_[info.name] = id;
  sprites_.push_back(std::move(info));
  reach_.push_back(reach);
  frames_.push_back(frames);
  count_ = sprites_.size();
  return id;
}

SpriteId SpriteRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace rt
