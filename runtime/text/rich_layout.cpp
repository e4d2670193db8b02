/*
 * Turns markup into lines of measured pieces. The parsed runs are walked once in order: each sets
 * the current scale and font, then adds a piece to the last line or opens a new one. A line grows
 * to its tallest piece, and size() adds the lines up afterwards.
 */
#include "runtime/text/rich_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/utf8.h"

namespace rt {

TextSize RichLayout::size() const {
  TextSize s;
  for (const RichLine& l : lines) {
    s.width = std::max(s.width, l.width);
    s.height += l.height();
  }
  return s;
}

RichLayout layout_rich_text(FontLibrary& fonts, const SpriteRegistry* sprites, FontId font, std::string_view markup) {
  // One line exists from the start, so back() is valid and empty markup still measures one line
  // high.
  RichLayout layout{parse_rich_text(markup), std::vector<RichLine>(1)};
  double style_scale = 1;
  FontId style_font = font;
  // Rounding comes before scaling: ascender 15.4 and line height 20 at scale 2 give ascent 30 and
  // descent 10, together the full 40.
  auto font_ascent = [&] { return std::round(fonts.ascender(style_font)) * style_scale; };
  auto font_descent = [&] { return fonts.line_height(style_font) * style_scale - font_ascent(); };
  // A line without pieces is as high as the font it ends in.
  auto size_empty_line = [&](RichLine& line) {
    if (line.pieces.empty()) line.ascent = font_ascent(), line.descent = font_descent();
  };
  for (std::size_t i = 0; i < layout.runs.size(); ++i) {
    const RichRun& run = layout.runs[i];
    style_scale = run.scale;
    style_font = run.font.empty() ? font : fonts.find(run.font);
    if (run.kind == RichRun::Kind::LineBreak) {
      size_empty_line(layout.lines.back());
      layout.lines.emplace_back();
      continue;
    }
    RichPiece p{i, {}, style_font, 0, 0, 0};
    if (run.kind == RichRun::Kind::Text) {
      p.text = decode_utf8(run.text);
      p.width = fonts.string_width(style_font, p.text) * run.scale;
      p.ascent = font_ascent();
      p.descent = font_descent();
    } else {
      const SpriteInfo* info = sprites ? sprites->get(sprites->find(run.text)) : nullptr;
      // Skipping adds no piece, so a line holding just an unknown sprite gets the font's height.
      if (!info) continue;
      p.width = info->width * run.scale;
      p.ascent = info->height * run.scale;  // an inline picture stands on the baseline
    }
    RichLine& line = layout.lines.back();
    line.width += p.width;
    line.ascent = std::max(line.ascent, p.ascent);
    line.descent = std::max(line.descent, p.descent);
    line.pieces.push_back(std::move(p));
  }
  size_empty_line(layout.lines.back());
  return layout;
}

}  // namespace rt
