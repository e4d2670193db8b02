#pragma once
// Where the pieces of a rich text go: its runs broken into lines, each piece with its width and
// its height above and below the line's shared baseline. Drawing and measuring both use it, so a
// measured text is exactly as large as it draws.
#include <string_view>
#include <vector>

#include "runtime/sprite.h"
#include "runtime/text/fonts.h"
#include "runtime/text/rich_text.h"

namespace rt {

struct TextSize {
  double width = 0, height = 0;
};

struct RichPiece {
  std::size_t run;      // index into RichLayout::runs
  std::u32string text;  // a text piece's glyphs
  FontId font;
  double width, ascent, descent;
};

struct RichLine {
  std::vector<RichPiece> pieces;
  double width = 0, ascent = 0, descent = 0;
  double height() const { return ascent + descent; }
};

struct RichLayout {
  std::vector<RichRun> runs;
  std::vector<RichLine> lines;
  TextSize size() const;  // the widest line, and all lines' heights
};

// Lays out `markup` starting in `font`. Sprites the registry does not know take no room.
RichLayout layout_rich_text(FontLibrary& fonts, const SpriteRegistry* sprites, FontId font, std::string_view markup);

}  // namespace rt
