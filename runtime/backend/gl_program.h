#pragma once
// Compiling the shader programs: one vertex stage shared by every fragment stage.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

struct GlProgram {
  GLuint id = 0;
  GLint target_size = -1, flip = -1, texture = -1;
  std::unordered_map<std::string, GLint> uniforms;  // looked up on first use
  GLint uniform(const std::string& name);
};

// Builds a program from a fragment body; returns id 0 (and prints why) when it does not compile.
GlProgram make_gl_program(std::string_view fragment_body, std::string_view what, std::string_view prelude = {});
inline constexpr std::string_view kPlainFragment = "void main() { frag = texture(u_texture, v_uv) * v_colour; }";

}  // namespace rt
