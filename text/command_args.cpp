#include "text/command_args.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/typer_state.h"

namespace hw {

namespace {

struct NamedColour {
  std::string_view name;
  int value;
};

constexpr std::array<NamedColour, 14> kColourNames{{
    {"white", 16777215}, {"black", 0},       {"red", 255},          {"yellow", 65535},  {"gray", 8421504},
    {"grey", 8421504},   {"gray_dark", 4210752}, {"gray_light", 12632256}, {"lime", 65280}, {"purple", 8388736},
    {"orange", 4235519}, {"blue", 16711680}, {"aqua", 16776960},    {"green", 32768},
}};

}  // namespace

std::optional<int> index_arg(CommandArgs args, std::size_t i, int lo, int hi) {
  auto n = number_arg(args, i);
  if (!n || *n != std::floor(*n) || *n < lo || *n > hi) return std::nullopt;
  return static_cast<int>(*n);
}

int colour_from_name(std::string_view name) {
  for (const auto& c : kColourNames)
    if (c.name == name) return c.value;
  return kWhite;
}

int colour_arg(const MarkupValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return colour_from_name(*s);
  if (const auto* d = std::get_if<double>(&v)) {
    // Only the low 24 bits carry a colour; out-of-range numbers are clamped, never cast raw.
    double c = std::clamp(std::floor(*d), 0.0, static_cast<double>(kWhite));
    return static_cast<int>(c);
  }
  return kWhite;
}

}  // namespace hw
