/*
 * Handles the bag, the equipped weapon and armor, and the data and events of item classes. Bag
 * positions go through one SlotList, while equipment is written straight to its own flag slot.
 * Reads of names, prices and events first check that the value is an item and only then resolve it
 * to a class id.
 */
#include "core/lists/item_list.h"

#include "core/flags/flag_store.h"
#include "core/lists/class_kind.h"
#include "core/lists/short_lived.h"
#include "core/lists/slot_list.h"
#include "text/markup_escape.h"

namespace hw {

namespace {

constexpr SlotList kBag{FLAG_STATIC::ITEM, kBagSize, "item"};

std::string item_text_field(Game& game, const rt::Value& cls, std::string_view field) {
  if (!Item_IsValid(game, cls)) return "";
  return rt::to_display_string(read_class_field(game, class_of_value(game, cls), field));
}

bool set_equipment(Game& game, int slot, const rt::Value& cls) {
  // A value that is not an item leaves the current equipment as it was.
  if (!Item_IsValid(game, cls)) return false;
  return Flag_Set(game, FLAG_TYPE::STATIC, slot, cls);
}

}  // namespace

bool Item_IsValid(const Game& game, const rt::Value& cls) { return is_class_of_kind(game, cls, "item"); }
bool Item_IsSlotValid(double position) { return kBag.is_position(position); }

rt::Value Item_Get(const Game& game, double position) { return kBag.get(game, position); }
bool Item_Set(Game& game, double position, const rt::Value& cls) { return kBag.set(game, position, cls); }
bool Item_Update(Game& game) {
  kBag.compact(game);
  return true;
}
int Item_GetNumber(const Game& game) { return kBag.count(game); }
bool Item_Add(Game& game, const rt::Value& cls) { return kBag.add(game, cls); }
bool Item_Remove(Game& game, double position) { return kBag.remove(game, position); }

// A slot that was never written reads as 0, the default fallback of Flag_Get, not as -1 or -4.
rt::Value Item_GetWeapon(const Game& game) { return Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::WEAPON); }
rt::Value Item_GetArmor(const Game& game) { return Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::ARMOR); }
bool Item_SetWeapon(Game& game, const rt::Value& cls) { return set_equipment(game, FLAG_STATIC::WEAPON, cls); }
bool Item_SetArmor(Game& game, const rt::Value& cls) { return set_equipment(game, FLAG_STATIC::ARMOR, cls); }

std::string Item_GetName(Game& game, const rt::Value& cls) { return item_text_field(game, cls, "_name"); }
std::string Item_GetInfo(Game& game, const rt::Value& cls) { return item_text_field(game, cls, "_info"); }

rt::Value Item_GetSellGold(Game& game, const rt::Value& cls) {
  // An empty string rather than 0, so callers can tell a value that is no item from an item priced
  // at 0. They must be ready for a text result.
  if (!Item_IsValid(game, cls)) return std::string();
  return read_class_field(game, class_of_value(game, cls), "_price_sell");
}

bool Item_CallEvent(Game& game, const rt::Value& cls, int event, double position) {
  // Besides bag positions, exactly -1 passes, so an event can run without naming a bag position.
  if (!Item_IsValid(game, cls) || !(Item_IsSlotValid(position) || position == -1)) return false;
  run_class_event(game, class_of_value(game, cls), "_item_slot", position, event);
  // True means the checks passed and the event was called; it says nothing about what the event
  // did.
  return true;
}

// With `line` set and a heal shown as 10, the result is "&{define `HP` 10}"; without it the
// leading "&" is missing.
std::string Item_GetTextHeal(const rt::Value& heal, bool line) {
  return std::string(line ? "&" : "") + "{define `HP` " + rt::to_display_string(heal) + "}";
}

// The name is escaped for the one reading of the string argument, so it stays one argument; the
// macro then holds the name as written and its font commands act where it is inserted.
std::string Item_GetTextEat(const std::string& name) { return "{define `ITEM` `" + escape_markup(name) + "`}"; }
// Equipping defines the same `ITEM` macro as eating, so a change to Item_GetTextEat affects both.
std::string Item_GetTextEquip(const std::string& name) { return Item_GetTextEat(name); }

}  // namespace hw
