#pragma once
// The one table of typer commands: a name and a small handler each. The typer's own commands are
// added by with_builtins(); game commands are added later through add() (see typer_services.h).
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/markup_value.h"

namespace hw {

class TyperEngine;
class text_typer;

struct CommandContext {
  TyperEngine& engine;
  text_typer* typer;  // the instance running the command; null when an engine runs on its own
};

using CommandArgs = std::span<const MarkupValue>;
using CommandHandler = std::function<void(CommandContext&, CommandArgs)>;

class CommandTable {
 public:
  static CommandTable with_builtins();

  // Adds a command, replacing one of the same name.
  void add(std::string name, CommandHandler handler);
  const CommandHandler* find(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, CommandHandler, Hash, std::equal_to<>> handlers_;
};

// The built-in command groups, one file each.
void add_timing_commands(CommandTable& table);
void add_look_commands(CommandTable& table);
void add_colour_commands(CommandTable& table);
void add_macro_commands(CommandTable& table);
void add_choice_and_sprite_commands(CommandTable& table);

}  // namespace hw
