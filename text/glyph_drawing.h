#pragma once
// The typers' drawing seams on the renderer: glyph quads through its text call, and the rich-text
// renderer. Each leaves the renderer's draw style as it found it.
#include <span>
#include <string_view>

#include "runtime/render.h"
#include "text/font_library_metrics.h"
#include "text/glyph_quads.h"

namespace hw {

// Each quad is one glyph drawn with its top-left at the quad's position, in its font, scaled and
// turned about that point, with the quad's four corner colours and alpha.
void draw_glyph_quads(rt::Renderer& renderer, const FontLibraryMetrics& fonts, std::span<const GlyphQuad> quads);

// Rich text starting in the named font (the draw font when the library has no such font), in
// white, left- and top-aligned at (x, y).
void draw_rich_text_at(rt::Renderer& renderer, std::string_view font, double x, double y, std::string_view markup);
rt::TextSize measure_rich_text_in(rt::Renderer& renderer, std::string_view font, std::string_view markup);

}  // namespace hw
