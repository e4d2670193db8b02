/*
 * Walks the line once, tracking whether it is inside a string and how deep it is nested, and
 * blanks overflowing numbers in a copy. It does not check the syntax; that stays with the parser.
 */
#include "core/flags/flag_line_guard.h"

#include <cmath>
#include <cstdlib>

namespace hw {

namespace {

bool is_number_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A whole token that reads as a number too large for a double.
bool overflows(std::string_view token) {
  // strtod needs a terminated string, which a view into the line is not.
  std::string copy(token);
  char* end = nullptr;
  double d = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isinf(d);
}

}  // namespace

std::optional<GuardedLine> guard_flag_line(std::string_view line) {
  GuardedLine out{std::string(line), 0};
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (in_string) {
      // Steps over the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxFlagLineNesting) return std::nullopt;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < line.size() && is_number_char(line[end])) ++end;
      // The shortest overflowing number (`1e309`) is longer than `null`.
      if (overflows(line.substr(i, end - i))) {
        // Padded to the old length so that positions in the line and the copy still match: 1e999
        // becomes null and one blank.
        out.text.replace(i, end - i, std::string("null").append(end - i - 4, ' '));
        ++out.overflowed;
      }
      // The loop's own ++i then lands on the first character after the number.
      i = end - 1;
    }
  }
  return out;
}

}  // namespace hw
