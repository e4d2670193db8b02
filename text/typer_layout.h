#pragma once
// Where glyphs go: pure functions of the font group, the typer's scale and spacing, and the
// glyph metrics.
#include "text/glyph_metrics.h"
#include "text/typer_state.h"

namespace hw {

struct GlyphSlot {
  TyperFont font;
  double scale_x, scale_y;  // final glyph scales
  double offset_y;          // centres full-width glyphs on the Latin font's line
  double advance;           // how far the cursor moves right
};

// A glyph's font is the group's font 0 below code 128, font 1 from it. An inline sprite counts as
// code 0 and advances by its own width instead of a glyph's.
GlyphSlot layout_glyph(const GlyphMetrics& metrics, const TyperState& s, char32_t code);
GlyphSlot layout_sprite(const GlyphMetrics& metrics, const TyperState& s, double sprite_width);

// How far a new line moves the cursor down.
double line_advance(const GlyphMetrics& metrics, const TyperState& s);

struct Point {
  double x = 0, y = 0;
};

// The heart of a choice option stands one space left of the marker, at the middle of the line.
Point heart_position(const GlyphMetrics& metrics, const TyperState& s);

}  // namespace hw
