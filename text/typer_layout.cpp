/*
 * Computes positions and sizes from the typer's state without changing it; the engine moves the
 * cursor itself by the returned advance. Glyphs and sprites share slot_for, so both follow the
 * same spacing and scaling.
 */
#include "text/typer_layout.h"

namespace hw {

namespace {

// Needs s.font to be a valid group index.
const FontGroup& group_of(const TyperState& s) { return kFontGroups[static_cast<std::size_t>(s.font)]; }

GlyphSlot slot_for(const GlyphMetrics& metrics, const TyperState& s, int k, double width) {
  const FontGroup& g = group_of(s);
  const FontGroupFont& f = g.fonts[static_cast<std::size_t>(k)];
  // With a Latin line of 16, another font's line of 12 and scale 2, the offset is (16 - 12) / 2 *
  // 2 = 4 downwards.
  double latin_line = metrics.line_height(g.fonts[0].font);
  return {.font = f.font,
          .scale_x = s.look.scale_x * f.scale_x,
          .scale_y = s.look.scale_y * f.scale_y,
          .offset_y = (latin_line - metrics.line_height(f.font)) / 2 * s.look.scale_y,
          .advance = (width + f.gap + s.space_x) * f.scale_x * s.look.scale_x};
}

}  // namespace

GlyphSlot layout_glyph(const GlyphMetrics& metrics, const TyperState& s, char32_t code) {
  int k = code < 128 ? 0 : 1;
  return slot_for(metrics, s, k, metrics.advance(group_of(s).fonts[static_cast<std::size_t>(k)].font, code));
}

GlyphSlot layout_sprite(const GlyphMetrics& metrics, const TyperState& s, double sprite_width) {
  return slot_for(metrics, s, 0, sprite_width);
}

double line_advance(const GlyphMetrics& metrics, const TyperState& s) {
  const FontGroup& g = group_of(s);
  // Uses font 0 whatever the line held, so line spacing stays even in mixed text: (16 + 1 + 3) * 1
  // * 2 = 40.
  return (metrics.line_height(g.fonts[0].font) + g.line_gap + s.space_y) * g.fonts[0].scale_y * s.look.scale_y;
}

Point heart_position(const GlyphMetrics& metrics, const TyperState& s) {
  const FontGroupFont& f = group_of(s).fonts[0];
  return {s.char_x - metrics.advance(f.font, ' ') * f.scale_x * s.look.scale_x,
          s.char_y + metrics.line_height(f.font) / 2 * f.scale_y * s.look.scale_y};
}

}  // namespace hw
