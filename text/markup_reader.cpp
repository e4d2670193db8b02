/*
 * Decodes UTF-8 one code point at a time and splits a braced command into a name and values.
 * Spaces separate tokens, and the first token is the name. A bare token is resolved through the
 * macros and then as a number, while one with backticks stays a string.
 */
#include "text/markup_reader.h"

namespace hw {

namespace {

std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

MarkupValue resolve_bare(const std::string& token, const MacroTable& macros) {
  // Macros come first, so a macro named "12" would hide the number 12.
  if (const MarkupValue* v = macros.find(token)) return *v;
  if (auto n = parse_markup_number(token)) return *n;
  return std::monostate{};
}

}  // namespace

CodePoint code_point_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t len = utf8_length(lead);
  if (len == 1) return {lead, 1};
  if (len == 0 || pos + len > text.size()) return {0xFFFD, 1};
  // The mask strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 |
  // 0x29 gives U+00E9.
  char32_t code = lead & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    auto c = static_cast<unsigned char>(text[pos + i]);
    if ((c & 0xC0) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (c & 0x3F);
  }
  return {code, len};
}

std::optional<MarkupCommand> read_command(std::string_view text, std::size_t& pos, const MacroTable& macros) {
  MarkupCommand cmd;
  bool have_name = false;
  std::string token;
  bool string_mode = false, inside_backticks = false;
  for (++pos; pos < text.size(); ++pos) {
    char c = text[pos];
    // Two spaces in a row end an empty token, which normally becomes a "no value" argument and
    // shifts the later ones along.
    if ((c == ' ' || c == '}') && !inside_backticks) {
      if (!have_name) {
        cmd.name = std::move(token);
        have_name = true;
      } else if (string_mode) {
        cmd.args.emplace_back(std::move(token));
      } else {
        cmd.args.push_back(resolve_bare(token, macros));
      }
      token.clear();
      string_mode = false;
      if (c == '}') {
        ++pos;
        return cmd;
      }
    } else if (c == '`') {
      // string_mode outlasts the closing backtick until the next separator. An empty pair
      // therefore still gives an empty string, and stray characters after the closing backtick are
      // skipped.
      string_mode = true;
      inside_backticks = !inside_backticks;
    } else if (!string_mode || inside_backticks) {
      // An escaped character joins the token and is never a separator, but an escaped `}`
      // outside backticks still closes the command; the token it joined is dropped.
      if (c == '\\' && pos + 1 < text.size()) c = text[++pos];
      token.push_back(c);
      if (c == '}' && !inside_backticks) {
        ++pos;
        return cmd;
      }
    }
  }
  return std::nullopt;
}

}  // namespace hw
