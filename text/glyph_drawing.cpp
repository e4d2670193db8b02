/*
 * Passes typer output to the renderer, either as prepared glyph quads or as a rich-text string.
 * Each function creates a SavedDrawState before it touches font, colour or alignment, and its
 * destructor puts the caller's style back on return.
 */
#include "text/glyph_drawing.h"

#include "runtime/draw/saved_draw_state.h"
#include "runtime/text/utf8.h"

namespace hw {
namespace {

void use_font(rt::Renderer& renderer, std::string_view font) {
  // An unknown name leaves the current draw font in place.
  if (rt::FontId id = renderer.font_find(font); id >= 0) renderer.set_font(id);
}

}  // namespace

void draw_glyph_quads(rt::Renderer& renderer, const FontLibraryMetrics& fonts, std::span<const GlyphQuad> quads) {
  if (quads.empty()) return;
  rt::SavedDrawState saved(renderer);
  renderer.set_halign(rt::HAlign::Left);
  renderer.set_valign(rt::VAlign::Top);
  for (const GlyphQuad& q : quads) {
    // Set for each quad because one run may mix fonts.
    renderer.set_font(fonts.id(q.font));
    // Corners are kept top-left, top-right, bottom-left, bottom-right; the renderer goes round.
    const Corners& c = q.colours;
    renderer.draw_text_ext_transformed_colour(q.x, q.y, rt::encode_utf8(q.code), -1, q.scale_x, q.scale_y, q.angle,
                                              c[0], c[1], c[3], c[2], q.alpha);
  }
}

void draw_rich_text_at(rt::Renderer& renderer, std::string_view font, double x, double y, std::string_view markup) {
  rt::SavedDrawState saved(renderer);
  use_font(renderer, font);
  renderer.set_colour(kWhite);
  renderer.set_alpha(1);
  renderer.set_halign(rt::HAlign::Left);
  renderer.set_valign(rt::VAlign::Top);
  renderer.draw_text_rich(x, y, markup);
}

rt::TextSize measure_rich_text_in(rt::Renderer& renderer, std::string_view font, std::string_view markup) {
  rt::SavedDrawState saved(renderer);
  use_font(renderer, font);
  // The size is worked out before `saved` is destroyed, so it is measured in the chosen font and
  // not in the restored one.
  return renderer.string_size_rich(markup);
}

}  // namespace hw
