#include "runtime/sprite.h"

namespace rt {

SpriteId SpriteRegistry::add(SpriteInfo info) {
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
    return it->second;
  }
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  by_name_[info.name] = id;
  sprites_.push_back(std::move(info));
  return id;
}

SpriteId SpriteRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

const SpriteInfo* SpriteRegistry::get(SpriteId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= sprites_.size()) return nullptr;
  return &sprites_[static_cast<std::size_t>(id)];
}

}  // namespace rt
