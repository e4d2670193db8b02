#pragma once
// Blending, colour-channel masks and the shader: the state a batch is drawn with.
#include <map>
#include <string>
#include <vector>

namespace rt {

enum class BlendMode { Normal, Add, Subtract, Max };
enum class BlendFactor {
  Zero, One, SrcColour, InvSrcColour, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha, DestColour, InvDestColour,
  SrcAlphaSaturate
};

struct BlendState {
  bool enabled = true;
  BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::InvSrcAlpha;
  // Alpha factors: normal blending adds coverage so an opaque surface stays opaque.
  BlendFactor src_alpha = BlendFactor::One, dst_alpha = BlendFactor::InvSrcAlpha;
  bool operator==(const BlendState&) const = default;
};

BlendState blend_state_for(BlendMode mode);

struct ColourMask {
  bool r = true, g = true, b = true, a = true;
  bool operator==(const ColourMask&) const = default;
};

using ShaderId = int;
using UniformValues = std::map<std::string, std::vector<float>, std::less<>>;

struct GpuState {
  BlendState blend;
  ColourMask mask;
  ShaderId shader = -1;  // -1: the plain textured shader
  int uniforms_version = 0;
  bool operator==(const GpuState&) const = default;
};

}  // namespace rt
