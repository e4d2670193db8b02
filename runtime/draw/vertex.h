#pragma once
// What every drawing becomes: textured, coloured triangles in target pixels.
#include <cstdint>

namespace rt {

struct Vertex {
  float x, y;  // target pixels, y down
  float u, v;  // texture coordinates, v down
  std::uint32_t rgba;
};

// What a batch samples from. A `None` texture samples opaque white.
struct TextureRef {
  enum class Kind { None, SpritePage, GlyphPage, Surface };
  Kind kind = Kind::None;
  int index = 0;
  bool operator==(const TextureRef&) const = default;
};

// A 2D affine map from drawing coordinates to target pixels.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  void apply(double x, double y, float& ox, float& oy) const {
    ox = static_cast<float>(a * x + c * y + tx);
    oy = static_cast<float>(b * x + d * y + ty);
  }
};

}  // namespace rt
