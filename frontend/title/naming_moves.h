#pragma once
// The naming screen's cursor: 62 glyphs in ten rows (capitals, small letters, digits) and, below
// them, the command row Quit, Backspace, Done.
#include <string_view>

#include "frontend/title/menu_keys.h"

namespace hw {

inline constexpr std::string_view kNamingGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";
inline constexpr int kNamingGlyphCount = static_cast<int>(kNamingGlyphs.size());
inline constexpr int kNameLengthMax = 6;

enum class NamingCommand { Quit = 0, Backspace = 1, Done = 2 };

struct NamingCursor {
  bool on_commands = false;  // `_choice_naming` 1
  int letter = 0;            // `_choice_naming_letter`, kept while on the command row
  NamingCommand command = NamingCommand::Quit;
  bool operator==(const NamingCursor&) const = default;
};

enum class NamingAction { None, Append, Erase, Quit, Done };

struct NamingStep {
  NamingCursor cursor;
  NamingAction action = NamingAction::None;
};

NamingStep step_naming(NamingCursor cursor, MenuKey key);

}  // namespace hw
