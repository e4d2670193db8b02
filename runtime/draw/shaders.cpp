#include "runtime/draw/shaders.h"

namespace rt {

// One pass of a separable gaussian blur along blur_direction; blur_amount 1 is a sigma of 4 texels.
constexpr std::string_view kGaussianPass = R"(
uniform vec2 resolution;
uniform float blur_amount;
void main() {
  float sigma = max(blur_amount * 4.0, 0.0001);
  int radius = int(min(ceil(sigma * 2.5), 24.0));
  vec2 texel = blur_direction / max(resolution, vec2(1.0));
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -radius; i <= radius; ++i) {
    float w = exp(-0.5 * float(i * i) / (sigma * sigma));
    sum += texture(u_texture, v_uv + texel * float(i)) * w;
    total += w;
  }
  frag = sum / total * v_colour;
})";

// Every stage sees: in vec2 v_uv; in vec4 v_colour; uniform sampler2D u_texture; out vec4 frag.
const std::array<ShaderSource, 5> kShaders{{
    {"shd_gray", "", R"(
void main() {
  vec4 c = texture(u_texture, v_uv) * v_colour;
  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  frag = vec4(vec3(g), c.a);
})"},
    {"shd_kaleidoscope", "", R"(
uniform float iGlobalTime;
uniform vec2 iResolution;
uniform float SIDES;
uniform float also_angle;
uniform float a_angle;
uniform float also_length;
void main() {
  vec2 p = v_uv - 0.5;
  float r = length(p) * max(also_length, 0.0001);
  float a = atan(p.y, p.x) + radians(a_angle);
  float sides = max(SIDES, 1.0);
  float slice = 6.28318530718 / sides;
  a = mod(a, slice);
  a = abs(a - slice * 0.5) + radians(also_angle) + iGlobalTime * 0.1;
  vec2 q = vec2(cos(a), sin(a)) * r + 0.5;
  frag = texture(u_texture, fract(q)) * v_colour;
})"},
    {"shd_space", "", R"(
uniform float iTime;
uniform vec2 iResolution;
highp float hash(highp vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
  // From the window position: the shader paints a stretched one-pixel sprite, whose uv hardly moves.
  highp vec2 frag_pos = gl_FragCoord.xy;
  float height = clamp(frag_pos.y / max(iResolution.y, 1.0), 0.0, 1.0);
  vec3 colour = vec3(0.01, 0.0, 0.04) + vec3(0.05, 0.02, 0.1) * height;
  for (int layer = 1; layer <= 3; ++layer) {
    float depth = float(layer);
    highp vec2 p = frag_pos / (4.0 * depth) + vec2(iTime * 6.0 / depth, 0.0);
    highp vec2 cell = floor(p);
    float h = hash(cell + depth * 17.0);
    if (h > 0.985) {
      float twinkle = 0.6 + 0.4 * sin(iTime * 3.0 + h * 100.0);
      vec2 d = fract(p) - 0.5;
      colour += vec3(twinkle / depth) * smoothstep(0.35, 0.0, length(d));
    }
  }
  frag = vec4(colour, 1.0) * v_colour;
})"},
    {"shd_gaussian_horizontal", "const vec2 blur_direction = vec2(1.0, 0.0);\n", kGaussianPass},
    {"shd_gaussian_vertical", "const vec2 blur_direction = vec2(0.0, 1.0);\n", kGaussianPass},
}};

}  // namespace rt
