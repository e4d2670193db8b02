/*
 * Converts markup command arguments to the types commands need: a bad index gives no value, while
 * colours fall back or are clamped.
 */
#include "text/command_args.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/util/colours.h"
#include "text/text_typer.h"
#include "text/typer_state.h"

namespace hw {

Game* command_game(const CommandContext& ctx) { return ctx.typer ? &game_of(*ctx.typer) : nullptr; }

std::optional<int> index_arg(CommandArgs args, std::size_t i, int lo, int hi) {
  auto n = number_arg(args, i);
  // NaN fails the comparison with its own floor and infinities fail the range, so the cast below
  // only sees whole numbers from lo to hi, both included.
  if (!n || *n != std::floor(*n) || *n < lo || *n > hi) return std::nullopt;
  return static_cast<int>(*n);
}

int colour_arg(const MarkupValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return GetColorFromString(*s);
  if (const auto* d = std::get_if<double>(&v)) {
    // Only the low 24 bits carry a colour; out-of-range numbers are clamped, never cast raw.
    double c = std::clamp(std::floor(*d), 0.0, static_cast<double>(kWhite));
    return static_cast<int>(c);
  }
  return kWhite;
}

}  // namespace hw
