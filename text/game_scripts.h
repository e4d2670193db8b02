#pragma once
// The game scripts a typer's `{script ...}` may call: each registered by name with the kinds of
// its parameters. A call runs a script only when it is registered and the arguments match its
// parameters in number and kind, so markup can reach nothing the game did not offer it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/command_table.h"

namespace hw {

class Game;

enum class ScriptParam { number, truth, string };

// A script's arguments, already checked against its parameters.
using ScriptBody = std::function<void(Game&, CommandArgs)>;

inline constexpr std::size_t kMaxScriptArguments = 15;

class GameScripts {
 public:
  // Adds a script, replacing one of the same name; its number is its place in the order added.
  void add(std::string name, std::vector<ScriptParam> params, ScriptBody body);
  // The script named by a string or numbered by a whole number, called with `args`; false, and
  // nothing run, for any other script value, more than 15 arguments or arguments that do not match.
  bool call(Game& game, const MarkupValue& script, CommandArgs args) const;

 private:
  struct Script {
    std::string name;
    std::vector<ScriptParam> params;
    ScriptBody body;
  };
  const Script* find(const MarkupValue& script) const;
  std::vector<Script> scripts_;
};

void register_game_script(Game& game, std::string name, std::vector<ScriptParam> params, ScriptBody body);

}  // namespace hw
