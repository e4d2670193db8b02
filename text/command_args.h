#pragma once
// Typed access to command arguments: a missing argument or one of another type gives nothing.
#include <optional>
#include <string>

#include "text/command_table.h"

namespace hw {

class Game;

// The game of the typer running a command; null for an engine running on its own, where game
// commands do nothing.
Game* command_game(const CommandContext& ctx);

inline const MarkupValue* arg_at(CommandArgs args, std::size_t i) { return i < args.size() ? &args[i] : nullptr; }

inline std::optional<double> number_arg(CommandArgs args, std::size_t i) {
  const MarkupValue* v = arg_at(args, i);
  if (const double* d = v ? std::get_if<double>(v) : nullptr) return *d;
  return std::nullopt;
}

inline std::optional<bool> truth_arg(CommandArgs args, std::size_t i) {
  const MarkupValue* v = arg_at(args, i);
  if (const bool* b = v ? std::get_if<bool>(v) : nullptr) return *b;
  return std::nullopt;
}

inline const std::string* string_arg(CommandArgs args, std::size_t i) {
  const MarkupValue* v = arg_at(args, i);
  return v ? std::get_if<std::string>(v) : nullptr;
}

// A whole number within [lo, hi], or nothing: how commands take indices and groups.
std::optional<int> index_arg(CommandArgs args, std::size_t i, int lo, int hi);

// A colour name, or a colour number; anything else counts as white.
int colour_arg(const MarkupValue& v);

}  // namespace hw
