#pragma once
// The INI mirror `file<slot>.ini` of a save slot: its keys in the order a fresh file gets them.
//
//   [static]  room, name, exp, lv, hp_max, hp, atk, def, spd, inv, battle_menu_fight_obj, gold, shop_host
//   [item]    0 to 7, weapon, armor
//   [phone]   0 to 7
//   [box]     0 to 19 (10 x box + position)
//   [passed]  0 to 6 (1 when that fight was cleared)
//
// The keys are written in this table's order; since a key joins its section, the sections
// come out as listed above. Classes are written by name in quotes (`"item_apple"`), no class as
// `""`; numbers bare; other values in quotes. `fallback` is written for an absent slot and stored
// for a missing key when the static table has no value either.
#include <array>
#include <string_view>

#include "core/flags/flag_constants.h"

namespace hw {

enum class MirrorKind {
  Number,
  Name,        // a string
  Room,        // a room name; the first room's name stands in for none
  ItemClass,   // a class whose root ancestor is `item`
  PhoneClass,  // a class whose root ancestor is `phone`
  FightClass,  // `battle_menu_fight` or a class below it
  ShopHost,    // -4 or the shopkeepers' talk state as a string
  Medal,       // `global.passed[slot]`
};

struct MirrorKey {
  std::string_view section;
  std::string_view key;
  int slot;  // the static slot, or the medal index
  MirrorKind kind;
  double fallback = 0;
};

namespace mirror_detail {

inline constexpr std::array<std::string_view, 20> kIndexKeys = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};

inline constexpr std::size_t kKeyCount = 6 + 10 + 7 + 8 + 20 + 7;

constexpr std::array<MirrorKey, kKeyCount> make_mirror_keys() {
  namespace S = FLAG_STATIC;
  using K = MirrorKind;
  std::array<MirrorKey, kKeyCount> keys{};
  std::size_t n = 0;
  auto add = [&](std::string_view section, std::string_view key, int slot, K kind, double fallback = 0) {
    keys[n++] = MirrorKey{section, key, slot, kind, fallback};
  };
  add("static", "room", S::ROOM, K::Room);
  add("static", "name", S::NAME, K::Name);
  add("static", "exp", S::EXP, K::Number, 0);
  add("static", "lv", S::LV, K::Number, 1);
  add("static", "hp_max", S::HP_MAX, K::Number, 20);
  add("static", "hp", S::HP, K::Number, 20);
  for (int i = 0; i < 8; ++i) add("item", kIndexKeys[i], S::ITEM + i, K::ItemClass);
  add("item", "weapon", S::WEAPON, K::ItemClass);
  add("item", "armor", S::ARMOR, K::ItemClass);
  add("static", "atk", S::ATK, K::Number, 10);
  add("static", "def", S::DEF, K::Number, 10);
  add("static", "spd", S::SPD, K::Number, 2);
  add("static", "inv", S::INV, K::Number, 10);
  add("static", "battle_menu_fight_obj", S::BATTLE_MENU_FIGHT_OBJ, K::FightClass);
  add("static", "gold", S::GOLD, K::Number, 0);
  add("static", "shop_host", S::SHOP_HOST, K::ShopHost);
  for (int i = 0; i < 8; ++i) add("phone", kIndexKeys[i], S::PHONE + i, K::PhoneClass);
  for (int i = 0; i < 20; ++i) add("box", kIndexKeys[i], S::BOX + i, K::ItemClass);
  for (int i = 0; i < 7; ++i) add("passed", kIndexKeys[i], i, K::Medal);
  return keys;
}

}  // namespace mirror_detail

inline constexpr std::array<MirrorKey, mirror_detail::kKeyCount> kMirrorKeys = mirror_detail::make_mirror_keys();

inline constexpr std::string_view kDefaultName = "Player";
inline constexpr std::string_view kMedalSection = "passed";

}  // namespace hw
