/*
 * Builds a flat array at compile time in which each entry ties a flag type and slot to a number, a
 * text or a class name. The short builder functions fix the kind, and mostly the flag type too, so
 * the table reads as one call per slot. Nothing here writes to a store; whoever walks the array
 * does that and picks the payload by `kind`.
 */
#pragma once
// The values a new game starts with. Classes are named here and looked up when written, so
// a class that is not registered yet reads as no class (-4).
#include <array>
#include <string_view>

#include "core/flags/flag_constants.h"

namespace hw {

// `kind` decides which payload counts: `number` for Number, `text` for Text and ClassName. The
// builders fill the members by position, so their order matters. `text` does not own its
// characters; the literals below live for the whole program.
struct NewGameValue {
  enum class Kind { Number, Text, ClassName };
  int type;
  int slot;
  Kind kind;
  double number = 0;
  std::string_view text = {};
};

namespace new_game {
constexpr NewGameValue number(int type, int slot, double v) { return {type, slot, NewGameValue::Kind::Number, v}; }
constexpr NewGameValue text(int slot, std::string_view s) {
  return {FLAG_TYPE::STATIC, slot, NewGameValue::Kind::Text, 0, s};
}
constexpr NewGameValue cls(int slot, std::string_view name) {
  return {FLAG_TYPE::STATIC, slot, NewGameValue::Kind::ClassName, 0, name};
}
constexpr NewGameValue stat(int slot, double v) { return number(FLAG_TYPE::STATIC, slot, v); }
constexpr NewGameValue temp(int slot, double v) { return number(FLAG_TYPE::TEMP, slot, v); }
}  // namespace new_game

// EXP, the equipment bonuses, plot, kills, room and time are left absent on purpose.
inline constexpr auto kNewGameValues = [] {
  using namespace new_game;
  namespace S = FLAG_STATIC;
  // The same number an unregistered class reads as, so both cases look alike in a slot.
  constexpr int kNoClass = -4;
  // The element count is deduced, so adding an entry needs no other change. With boxes of ten
  // positions, BOX + 0 to 7 fill most of the first box, 8 and 9 are empty, and BOX + 10 starts the
  // second.
  return std::array{
      text(S::NAME, "Player"), stat(S::LV, 1), stat(S::HP_MAX, 20), stat(S::HP, 20), stat(S::ATK, 10),
      stat(S::DEF, 10), stat(S::SPD, 2), stat(S::INV, 0), stat(S::GOLD, 0),
      cls(S::ITEM + 0, "item_quen"), cls(S::ITEM + 1, "item_apple"), cls(S::ITEM + 2, "item_apple"),
      cls(S::ITEM + 3, "item_apple"), cls(S::ITEM + 4, "item_apple"), cls(S::ITEM + 5, "item_apple"),
      cls(S::ITEM + 6, "item_apple"), cls(S::ITEM + 7, "item_cake"),
      cls(S::WEAPON, "item_knife"), cls(S::ARMOR, "item_locket"),
      stat(S::PHONE + 0, kNoClass), stat(S::PHONE + 1, kNoClass), stat(S::PHONE + 2, kNoClass),
      stat(S::PHONE + 3, kNoClass), stat(S::PHONE + 4, kNoClass), stat(S::PHONE + 5, kNoClass),
      stat(S::PHONE + 6, kNoClass), stat(S::PHONE + 7, kNoClass),
      cls(S::BATTLE_MENU_FIGHT_OBJ, "battle_menu_fight_knife"),
      cls(S::BOX + 0, "item_tollan"), cls(S::BOX + 1, "item_ferrow"), cls(S::BOX + 2, "item_dorrit"),
      cls(S::BOX + 3, "item_zeblin"), cls(S::BOX + 4, "item_orvak"), cls(S::BOX + 5, "item_vuz"),
      cls(S::BOX + 6, "item_11454"), cls(S::BOX + 7, "item_qeb"), stat(S::BOX + 8, kNoClass),
      stat(S::BOX + 9, kNoClass),
      stat(S::BOX + 10, kNoClass), stat(S::BOX + 11, kNoClass), stat(S::BOX + 12, kNoClass),
      stat(S::BOX + 13, kNoClass), stat(S::BOX + 14, kNoClass), stat(S::BOX + 15, kNoClass),
      stat(S::BOX + 16, kNoClass), stat(S::BOX + 17, kNoClass), stat(S::BOX + 18, kNoClass),
      stat(S::BOX + 19, kNoClass),
      stat(S::SHOP_HOST, kNoClass), stat(S::KR, 0),
      temp(FLAG_TEMP::BATTLE_ROOM, -1), temp(FLAG_TEMP::WARP_LANDMARK, -4), temp(FLAG_TEMP::WARP_DIR, -1),
  };
}();

}  // namespace hw
