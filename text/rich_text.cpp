#include "text/rich_text.h"

#include <algorithm>

#include "core/game.h"
#include "text/markup_reader.h"

namespace hw {
namespace {

TyperFont font_by_name(std::string_view name) {
  auto it = std::find(kTyperFontNames.begin(), kTyperFontNames.end(), name);
  return it == kTyperFontNames.end() ? TyperFont::dialog : static_cast<TyperFont>(it - kTyperFontNames.begin());
}

RichTextSize measure_plain(const GlyphMetrics& metrics, TyperFont font, std::string_view text) {
  RichTextSize size{.width = 0, .height = metrics.line_height(font)};
  for (std::size_t pos = 0; pos < text.size();) {
    CodePoint cp = code_point_at(text, pos);
    size.width += metrics.advance(font, cp.code);
    pos += cp.length;
  }
  return size;
}

}  // namespace

RichTextSize measure_rich_text(const Game& game, std::string_view font, std::string_view markup) {
  if (game.typer.measure_rich_text) return game.typer.measure_rich_text(font, markup);
  return measure_plain(*game.typer.metrics, font_by_name(font), markup);
}

void draw_rich_text(const Game& game, std::string_view font, double x, double y, std::string_view markup) {
  if (game.typer.draw_rich_text) game.typer.draw_rich_text(font, x, y, markup);
}

}  // namespace hw
