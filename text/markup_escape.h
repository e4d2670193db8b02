#pragma once
// Text from outside the game's own markup (the player's name, anything read from a save file,
// item names) must be passed through this before it is joined into markup or stored where markup
// is inserted: the result types literally and can never start a command, break a line or end a
// string argument. A string argument is read once: text that a macro will later insert is stored
// with MacroTable::define_literal, which escapes it for that second reading.
#include <string>
#include <string_view>

namespace hw {

std::string escape_markup(std::string_view outside_text);

}  // namespace hw
