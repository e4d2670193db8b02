#pragma once
// The inline bracket markup of rich text, parsed into styled runs:
//   [scale,N]  [font_menu] [font_chs] [font_dialog] [font_brassnum]
//   [c_gray] [c_white] [c_red] [c_orange]  [spr_medal] [spr_horse]  [[ (a literal "[")
// A newline starts a line; scale, font and colour carry over. A text starts white, at scale 1,
// in the current draw font (an empty font name). A bracket that is no known tag is kept as text.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct RichRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;    // the text, or the sprite's name
  double scale = 1;
  std::string font;    // "" = the draw font
  int colour = 0xFFFFFF;

  bool operator==(const RichRun&) const = default;
};

std::vector<RichRun> parse_rich_text(std::string_view markup);

}  // namespace rt
