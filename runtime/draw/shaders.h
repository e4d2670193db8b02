#pragma once
// The game's shaders by name. Each is a fragment stage over the common vertex stage; its
// uniforms are set by name from game code.
#include <array>
#include <string_view>

namespace rt {

struct ShaderSource {
  std::string_view name;
  std::string_view prelude;   // put before the body: what tells shaders sharing a body apart
  std::string_view fragment;  // GLSL 330 core; inputs v_uv, v_colour; sampler u_texture
};

extern const std::array<ShaderSource, 5> kShaders;

}  // namespace rt
