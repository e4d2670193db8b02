#pragma once
// Reading typer markup: characters by code point, and one command in braces into its name and
// argument values. Pure: the caller owns the text and the read position.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/macro_table.h"
#include "text/markup_value.h"

namespace hw {

inline constexpr char32_t kIdeographicSpace = 0x3000;

struct CodePoint {
  char32_t code = 0;
  std::size_t length = 0;  // bytes; 0 only at the end of the text
};

// The code point starting at byte `pos`; a malformed byte reads as U+FFFD of length 1.
CodePoint code_point_at(std::string_view text, std::size_t pos);

struct MarkupCommand {
  std::string name;
  std::vector<MarkupValue> args;
};

// Reads the command whose `{` is at `pos` and moves `pos` just past its closing brace. A command
// that never closes moves `pos` to the end of the text and gives nothing.
std::optional<MarkupCommand> read_command(std::string_view text, std::size_t& pos, const MacroTable& macros);

}  // namespace hw
