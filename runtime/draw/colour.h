#pragma once
// Colours are 24-bit integers with red in the low byte (0xBBGGRR), as game code writes them.
#include <cstdint>

namespace rt {

constexpr int make_colour_rgb(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
constexpr int colour_red(int c) { return c & 255; }
constexpr int colour_green(int c) { return (c >> 8) & 255; }
constexpr int colour_blue(int c) { return (c >> 16) & 255; }

inline constexpr int c_white = 0xFFFFFF;
inline constexpr int c_black = 0x000000;
inline constexpr int c_red = make_colour_rgb(255, 0, 0);
inline constexpr int c_gray = make_colour_rgb(128, 128, 128);
inline constexpr int c_orange = make_colour_rgb(255, 160, 64);
inline constexpr int c_yellow = make_colour_rgb(255, 255, 0);
inline constexpr int c_aqua = make_colour_rgb(0, 255, 255);

// Packs a colour and an alpha in 0..1 into the vertex format: RGBA bytes, red first in memory.
inline std::uint32_t pack_rgba(int colour, double alpha) {
  double a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  auto alpha_byte = static_cast<std::uint32_t>(a * 255.0 + 0.5);
  return static_cast<std::uint32_t>(colour & 0xFFFFFF) | (alpha_byte << 24);
}

// Multiplies two packed colours channel by channel (the tint of rich text by the draw colour).
inline std::uint32_t modulate_rgba(std::uint32_t a, std::uint32_t b) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    std::uint32_t ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    out |= ((ca * cb + 127) / 255) << shift;
  }
  return out;
}

}  // namespace rt
