/*
 * Maps macro names to values for one typer. The constructor fills in the truth values and number
 * presets; later definitions go into the same map, so they can replace or remove a preset for this
 * table alone. Text from outside takes the define_literal path, which escapes it before storing.
 */
#include "text/macro_table.h"

#include <array>
#include <utility>

#include "text/markup_escape.h"

namespace hw {

namespace {

struct NumberPreset {
  std::string_view name;
  double value;
};

constexpr std::array<NumberPreset, 24> kNumberPresets{{
    {"DIR.UP", 90},           {"DIR.DOWN", 270},        {"DIR.LEFT", 180},       {"DIR.RIGHT", 0},
    {"FONT.DIALOG", 0},       {"FONT.MENU", 1},         {"FONT.BATTLE", 2},      {"FONT.BROM", 3},
    {"FONT.DRUMMEL", 4},      {"FONT.WENDAL", 5},       {"VOICE.NULL", -1},      {"VOICE.DEFAULT", 0},
    {"VOICE.TYPER", 1},       {"VOICE.HESSA", 2},       {"VOICE.BROM", 3},       {"VOICE.DRUMMEL", 4},
    {"VOICE.KORVATH", 5},     {"VOICE.WENDAL", 6},      {"VOICE.VELK", 7},       {"VOICE.TEOMAR", 8},
    {"VOICE.TEOMAR_PELLWYN", 9}, {"VOICE.THISTRA", 10}, {"VOICE.QUORRA", 11},    {"VOICE.MARLO", 12},
}};

}  // namespace

MacroTable::MacroTable() {
  values_.emplace("true", true);
  values_.emplace("false", false);
  for (const auto& p : kNumberPresets) values_.emplace(std::string(p.name), p.value);
}

const MarkupValue* MacroTable::find(std::string_view name) const {
  auto it = values_.find(name);
  // The pointer leads into the map: redefining the name changes the value behind it, and
  // undefining the name leaves it dangling. Copy the value to keep it longer.
  return it == values_.end() ? nullptr : &it->second;
}

void MacroTable::define(std::string name, MarkupValue value) { values_.insert_or_assign(std::move(name), std::move(value)); }

void MacroTable::undefine(std::string_view name) {
  // Looking up first allows a string_view key without building a string, and makes removing an
  // unknown name harmless.
  auto it = values_.find(name);
  if (it != values_.end()) values_.erase(it);
}

void MacroTable::define_literal(std::string name, std::string_view outside_text) {
  define(std::move(name), escape_markup(outside_text));
}

}  // namespace hw
