#pragma once
// A look over a flag line before the JSON parser sees it, in one pass.
//
// The parser refuses a whole document for one number no double holds (`1e999`), though only that
// entry is damaged: such a number is blanked to `null`, which the reader then skips as a value of
// the wrong kind. A line nested deeper than any real flag file (they nest two deep) is refused
// before the parser spends time and memory on it.
#include <optional>
#include <string>
#include <string_view>

namespace hw {

inline constexpr int kMaxFlagLineNesting = 8;

struct GuardedLine {
  std::string text;     // the line with every overflowing number blanked
  int overflowed = 0;   // how many numbers were blanked
};

// Nothing when the line nests deeper than kMaxFlagLineNesting.
std::optional<GuardedLine> guard_flag_line(std::string_view line);

}  // namespace hw
