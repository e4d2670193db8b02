/*
 * Keeps typer commands as handlers under their names. with_builtins() fills a new table from the
 * five built-in groups, and add() overwrites, so a later command of the same name wins.
 */
#include "text/command_table.h"

namespace hw {

CommandTable CommandTable::with_builtins() {
  CommandTable table;
  add_timing_commands(table);
  add_look_commands(table);
  add_colour_commands(table);
  add_macro_commands(table);
  add_choice_and_sprite_commands(table);
  return table;
}

void CommandTable::add(std::string name, CommandHandler handler) { handlers_.insert_or_assign(std::move(name), std::move(handler)); }

// Looks up by view, without building a string. The pointer goes into the map, so it must not
// outlive the table.
const CommandHandler* CommandTable::find(std::string_view name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace hw
