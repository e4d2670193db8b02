#pragma once
// The draw stage of a text glyph as plain data: the copies to draw (shadow, outline, text), each
// with position, glyph, font, scale, four corner colours and alpha. The text drawer renders them.
#include <vector>

#include "text/typer_state.h"

namespace hw {

enum class QuadLayer { shadow, outline, text };

struct GlyphQuad {
  double x, y;
  char32_t code;
  TyperFont font;
  double scale_x, scale_y, angle;
  Corners colours;
  double alpha;
  QuadLayer layer;
};

// Outline copies per axis are capped so that an absurd scale cannot stall a frame.
inline constexpr int kMaxOutlineSteps = 16;

// Appends the copies of `glyph` drawn with its top-left at (x, y) (the shake offset included).
void make_glyph_quads(const TypedGlyph& glyph, double x, double y, std::vector<GlyphQuad>& out);

}  // namespace hw
