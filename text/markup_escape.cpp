#include "text/markup_escape.h"

namespace hw {

namespace {
bool is_markup_sign(char c) { return c == '{' || c == '}' || c == '&' || c == '\\' || c == '`'; }
}  // namespace

std::string escape_markup(std::string_view outside_text) {
  std::string out;
  out.reserve(outside_text.size() + 8);
  for (char c : outside_text) {
    // Control characters (a line feed starts a new line) carry no meaning in a name: drop them.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
    if (is_markup_sign(c)) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace hw
