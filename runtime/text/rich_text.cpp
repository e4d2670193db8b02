/*
 * Splits markup into styled runs in one pass. The scanner tracks where unflushed plain text begins
 * and hands it over before each newline, escape or closed bracket, so text gets the style in force
 * before the tag. A known tag either changes the style kept by the parser or appends a sprite run.
 */
#include "runtime/text/rich_text.h"

#include <array>
#include <charconv>

#include "runtime/draw/colour.h"

namespace rt {
namespace {

constexpr std::array<std::string_view, 4> kFontTags{"font_menu", "font_chs", "font_dialog", "font_brassnum"};
constexpr std::array<std::pair<std::string_view, int>, 4> kColourTags{{
    {"c_gray", c_gray}, {"c_white", c_white}, {"c_red", c_red}, {"c_orange", c_orange}}};
constexpr std::array<std::string_view, 2> kSpriteTags{"spr_medal", "spr_horse"};

struct Parser {
  std::vector<RichRun> runs;
  RichRun style;  // the style the next text takes

  void text(std::string_view s) {
    if (s.empty()) return;
    // Text in an unchanged style joins the previous run, so an unknown tag or an escaped bracket
    // does not split it.
    if (!runs.empty() && runs.back().kind == RichRun::Kind::Text && runs.back().scale == style.scale &&
        runs.back().font == style.font && runs.back().colour == style.colour) {
      runs.back().text += s;
      return;
    }
    RichRun run = style;
    run.kind = RichRun::Kind::Text;
    run.text = std::string(s);
    runs.push_back(std::move(run));
  }

  // Markers copy the style too, because layout reads scale and font from sprite and line break
  // runs.
  void marker(RichRun::Kind kind, std::string_view name = {}) {
    RichRun run = style;
    run.kind = kind;
    run.text = std::string(name);
    runs.push_back(std::move(run));
  }

  // Applies a tag (without its brackets); false when it is no tag we know.
  bool tag(std::string_view t) {
    if (t.starts_with("scale,")) {
      std::string_view num = t.substr(6);
      double value = 0;
      auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
      // The whole rest must be a number above zero: scale,1.5x and scale,0 are refused, and the
      // negated test also refuses NaN.
      if (ec != std::errc() || ptr != num.data() + num.size() || !(value > 0)) return false;
      style.scale = value;
      return true;
    }
    for (std::string_view f : kFontTags)
      if (t == f) return style.font = std::string(f), true;
    for (auto [name, colour] : kColourTags)
      if (t == name) return style.colour = colour, true;
    for (std::string_view s : kSpriteTags)
      if (t == s) return marker(RichRun::Kind::Sprite, s), true;
    return false;
  }
};

}  // namespace

std::vector<RichRun> parse_rich_text(std::string_view markup) {
  Parser p;
  std::size_t i = 0, plain = 0;
  auto flush_plain = [&](std::size_t end) { p.text(markup.substr(plain, end - plain)); };
  while (i < markup.size()) {
    char c = markup[i];
    if (c == '\n') {
      flush_plain(i);
      p.marker(RichRun::Kind::LineBreak);
      plain = ++i;
    } else if (c == '[' && i + 1 < markup.size() && markup[i + 1] == '[') {
      flush_plain(i);
      p.text("[");
      plain = i += 2;
    } else if (c == '[') {
      std::size_t close = markup.find(']', i + 1);
      std::size_t next_open = markup.find('[', i + 1);
      // A tag may not contain another opening bracket: in [a[c_red] the first bracket stays text
      // and the second starts the tag. With no further bracket next_open is npos, the largest
      // value, so the test still holds.
      if (close != std::string_view::npos && close < next_open) {
        std::string_view name = markup.substr(i + 1, close - i - 1);
        flush_plain(i);
        if (p.tag(name)) {
          plain = i = close + 1;
          continue;
        }
        plain = i;  // kept as text
      }
      ++i;
    } else {
      ++i;
    }
  }
  flush_plain(markup.size());
  return p.runs;
}

}  // namespace rt
