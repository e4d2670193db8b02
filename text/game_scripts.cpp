/*
 * Keeps the scripts that markup may call and guards the way to them. Registration stores a name,
 * its parameter kinds and a body in the table held by the game's state. A call first finds the
 * entry by name or number, then checks the argument count and kinds, and runs the body last, so a
 * refused call has no effect.
 */
#include "text/game_scripts.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace hw {

namespace {

// A missing argument holds monostate and matches no kind, so it makes the whole call fail.
bool is_kind(const MarkupValue& v, ScriptParam kind) {
  switch (kind) {
    case ScriptParam::number: return std::holds_alternative<double>(v);
    case ScriptParam::truth: return std::holds_alternative<bool>(v);
    case ScriptParam::string: return std::holds_alternative<std::string>(v);
  }
  return false;
}

}  // namespace

void GameScripts::add(std::string name, std::vector<ScriptParam> params, ScriptBody body) {
  auto same = std::find_if(scripts_.begin(), scripts_.end(), [&](const Script& s) { return s.name == name; });
  Script script{std::move(name), std::move(params), std::move(body)};
  // Replacing in place keeps the script's number, so markup that calls by number still reaches the
  // same slot.
  if (same != scripts_.end()) {
    *same = std::move(script);
  } else {
    scripts_.push_back(std::move(script));
  }
}

const GameScripts::Script* GameScripts::find(const MarkupValue& script) const {
  if (const auto* name = std::get_if<std::string>(&script)) {
    auto it = std::find_if(scripts_.begin(), scripts_.end(), [&](const Script& s) { return s.name == *name; });
    return it == scripts_.end() ? nullptr : &*it;
  }
  const auto* n = std::get_if<double>(&script);
  // With three scripts, 0 to 2 are accepted, while -1, 1.5 and 3 give null. The range is checked
  // as a double, before the cast to an index.
  if (!n || *n < 0 || *n != std::floor(*n) || *n >= static_cast<double>(scripts_.size())) return nullptr;
  return &scripts_[static_cast<std::size_t>(*n)];
}

bool GameScripts::call(Game& game, const MarkupValue& script, CommandArgs args) const {
  const Script* s = find(script);
  if (!s || args.size() > kMaxScriptArguments || args.size() != s->params.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!is_kind(args[i], s->params[i])) return false;
  s->body(game, args);
  return true;
}

void register_game_script(Game& game, std::string name, std::vector<ScriptParam> params, ScriptBody body) {
  game.state<GameScripts>().add(std::move(name), std::move(params), std::move(body));
}

}  // namespace hw
