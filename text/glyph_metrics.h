#pragma once
// What layout needs of a font, unscaled: the advance of one glyph and the line height.
// FontLibraryMetrics answers for the real fonts; FixedGlyphMetrics answers from a table.
#include <array>

#include "text/typer_fonts.h"

namespace hw {

class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual double advance(TyperFont font, char32_t code) const = 0;
  virtual double line_height(TyperFont font) const = 0;
};

// Every glyph below code 128 has one advance, every other glyph another (the full-width ones).
class FixedGlyphMetrics : public GlyphMetrics {
 public:
  struct Entry {
    double narrow = 8, wide = 16, line = 16;
  };
  FixedGlyphMetrics() = default;  // a pixel font's cell: 8 or 16 wide, 16 high
  explicit FixedGlyphMetrics(const std::array<Entry, kTyperFontNames.size()>& table) : table_(table) {}

  double advance(TyperFont font, char32_t code) const override {
    const Entry& e = table_[static_cast<std::size_t>(font)];
    return code < 128 ? e.narrow : e.wide;
  }
  double line_height(TyperFont font) const override { return table_[static_cast<std::size_t>(font)].line; }

 private:
  std::array<Entry, kTyperFontNames.size()> table_{};
};

}  // namespace hw
