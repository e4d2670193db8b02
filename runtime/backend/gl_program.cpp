/*
 * Builds GL programs by joining a fixed vertex stage with a fragment stage made of a common head,
 * an optional prelude and the caller's body. Failures are printed and leave the program's id at 0,
 * which callers can test. Locations of the common uniforms are fetched once after linking; others
 * are cached by name on demand.
 */
#include "runtime/backend/gl_program.h"

#include <iostream>
#include <vector>

namespace rt {
namespace {

// Positions arrive in target pixels: x = 160 on a target 320 wide becomes 0, the middle of clip
// space. `u_flip` is 1 or -1 and decides which way y runs.
constexpr std::string_view kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform vec2 u_target_size;
uniform float u_flip;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  vec2 ndc = a_pos / u_target_size * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, ndc.y * u_flip, 0.0, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
})";

// GLSL wants the version line before any other code, so the head has to precede the prelude and
// the body.
constexpr std::string_view kFragmentHead = R"(#version 330 core
precision highp float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 frag;
)";

GLuint compile(GLenum kind, const std::string& source, std::string_view what) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::cerr << "shader " << what << ": " << log.data() << "\n";
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLint GlProgram::uniform(const std::string& name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  GLint at = glGetUniformLocation(id, name.c_str());
  // A missing uniform is cached as -1 as well, so its name is not looked up again.
  uniforms.emplace(name, at);
  return at;
}

GlProgram make_gl_program(std::string_view fragment_body, std::string_view what, std::string_view prelude) {
  GlProgram p;
  GLuint vs = compile(GL_VERTEX_SHADER, std::string(kVertex), what);
  GLuint fs = compile(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + std::string(prelude) + std::string(fragment_body), what);
  if (!vs || !fs) return p;
  p.id = glCreateProgram();
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  glLinkProgram(p.id);
  // An attached shader is only marked for deletion here; GL frees it once the program no longer
  // holds it.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::cerr << "shader " << what << ": does not link\n";
    glDeleteProgram(p.id);
    p.id = 0;
    return p;
  }
  p.target_size = glGetUniformLocation(p.id, "u_target_size");
  p.flip = glGetUniformLocation(p.id, "u_flip");
  p.texture = glGetUniformLocation(p.id, "u_texture");
  return p;
}

}  // namespace rt
