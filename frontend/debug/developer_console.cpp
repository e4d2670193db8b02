/*
 * Splits a console line into a script name and typed arguments and passes them to the game's
 * script registry. `run` does this at once, while lines from the window wait in `typed_` until
 * `run_typed` hands them to `run` in the order they were entered. A line that fails leaves its
 * reason in `last_error_`.
 */
#include "frontend/debug/developer_console.h"

#include <fstream>
#include <optional>

#include "core/game.h"
#include "text/game_scripts.h"
#include "text/markup_value.h"

namespace hw {

namespace {

struct Parsed {
  std::string name;
  std::vector<MarkupValue> args;
  bool ok = true;
};

// One argument: a quoted text (no escapes), true or false, a number, or a bare word as text.
std::optional<MarkupValue> read_argument(std::string_view& rest) {
  // `rest` must not be empty here, which the loop in `parse` checks first. Nothing requires a
  // space after the closing quote, so `"a"b` reads as two arguments.
  if (rest.front() == '"') {
    const std::size_t end = rest.find('"', 1);
    if (end == std::string_view::npos) return std::nullopt;
    MarkupValue text = std::string(rest.substr(1, end - 1));
    rest.remove_prefix(end + 1);
    return text;
  }
  // With no space left, `find` gives npos and the minimum turns it into the length of the whole
  // word.
  const std::size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  if (word == "true") return MarkupValue(true);
  if (word == "false") return MarkupValue(false);
  if (auto n = parse_markup_number(word)) return MarkupValue(*n);
  return MarkupValue(std::string(word));
}

Parsed parse(std::string_view line) {
  Parsed p;
  auto skip_spaces = [&] {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  };
  skip_spaces();
  const std::size_t end = std::min(line.find(' '), line.size());
  p.name = std::string(line.substr(0, end));
  line.remove_prefix(end);
  for (skip_spaces(); !line.empty(); skip_spaces()) {
    std::optional<MarkupValue> arg = read_argument(line);
    if (!arg) return {.ok = false};
    p.args.push_back(std::move(*arg));
  }
  return p;
}

}  // namespace

bool DeveloperConsole::run(Game& game, std::string_view line) {
  // Stored before parsing, so lines that fail are in the history too.
  remember(line);
  Parsed p = parse(line);
  last_error_.clear();
  if (!p.ok || p.name.empty()) {
    last_error_ = "Unreadable command";
    return false;
  }
  // A script is asked for by name only: a number would reach it by its place in the registry.
  if (!game.state<GameScripts>().call(game, MarkupValue(p.name), p.args)) {
    last_error_ = "No registered command " + p.name + " takes these arguments";
    return false;
  }
  return true;
}

void DeveloperConsole::run_typed(Game& game) {
  std::vector<std::string> lines;
  // Swapping empties the queue first, so a line typed by a running command waits for the next call
  // and cannot disturb this loop.
  lines.swap(typed_);
  for (const std::string& line : lines) run(game, line);
}

void DeveloperConsole::remember(std::string_view line) {
  history_.emplace_back(line);
  std::ofstream out(history_path_, std::ios::app);
  if (out) out << line << '\n';
}

}  // namespace hw
