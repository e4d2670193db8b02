#pragma once
// Sprites by name: size, origin, frame count and collision mask. The pictures themselves belong
// to the drawing back end, which keys its textures by the same sprite id.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

using SpriteId = int;

// Rectangle stays axis-aligned: the box around the scaled, turned bbox. RotatedRectangle turns with
// the instance. Ellipse fills the bbox; Ring is that ellipse less a round hole about its centre.
enum class MaskKind { Rectangle, RotatedRectangle, Ellipse, Ring, Precise };

struct BoundingBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive pixel bounds in the sprite's own frame
};

struct SpriteInfo {
  std::string name;
  int width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  int frames = 1;
  MaskKind mask = MaskKind::Rectangle;
  BoundingBox bbox{};
  // For precise masks: one width*height bitmap per frame (or one for all), 1 where solid.
  std::vector<std::vector<std::uint8_t>> pixel_masks;
  double ring_hole_radius = 0;  // for ring masks, in sprite pixels
};

class SpriteRegistry {
 public:
  SpriteId add(SpriteInfo info);  // replaces a sprite of the same name
  SpriteId find(std::string_view name) const;  // -1 when none
  const SpriteInfo* get(SpriteId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sprites_.size() ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
  }
  std::size_t size() const { return sprites_.size(); }
  // The farthest its collision mask reaches from the origin at scale 1, at any angle.
  double reach(SpriteId id) const {
    return static_cast<std::size_t>(id) < count_ ? reach_[static_cast<std::size_t>(id)] : kUnknownReach;
  }
  static constexpr double kUnknownReach = 1e300;  // rules nothing out
  // Frame counts by sprite, 1 for no sprite: what image animation wraps at, read for every
  // instance every frame, so a walk takes them once.
  struct FrameCounts {
    const double* counts = nullptr;
    std::size_t size = 0;
    double of(SpriteId id) const { return static_cast<std::size_t>(id) < size ? counts[static_cast<std::size_t>(id)] : 1.0; }
  };
  FrameCounts frame_counts() const { return {frames_.data(), count_}; }
  // Changes whenever a sprite is added or replaced.
  std::uint64_t version() const { return version_; }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<double> reach_, frames_;  // beside the sprites, so the hot reads stay dense
  std::size_t count_ = 0;               // their size, read with one load (a negative id is out of it)
  std::uint64_t version_ = 0;
  std::unordered_map<std::string, SpriteId> by_name_;
};

}  // namespace rt
