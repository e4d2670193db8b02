#pragma once
// The typer's fonts as the renderer's font library has them, under the same names. Measuring
// needs no GPU, so headless runs lay text out exactly as the window does.
#include <array>

#include "runtime/text/fonts.h"
#include "text/glyph_metrics.h"

namespace hw {

class FontLibraryMetrics : public GlyphMetrics {
 public:
  // The library must outlive these metrics (both belong to the game).
  explicit FontLibraryMetrics(rt::FontLibrary& fonts);

  double advance(TyperFont font, char32_t code) const override { return fonts_->glyph_width(id(font), code); }
  double line_height(TyperFont font) const override { return fonts_->line_height(id(font)); }
  // The library's font of a typer font; a name the library lacks gets its first font.
  rt::FontId id(TyperFont font) const { return ids_[static_cast<std::size_t>(font)]; }

 private:
  rt::FontLibrary* fonts_;  // measuring fills the library's caches
  std::array<rt::FontId, kTyperFontNames.size()> ids_{};
};

}  // namespace hw
