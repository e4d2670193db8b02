#pragma once
// The menu's part of the battle record: the page, the choices that survive it, the MERCY entries
// and the FIGHT countdowns.
#include <array>
#include <string>

#include "runtime/fields.h"

namespace hw {

inline constexpr int kMercyOverrideCount = 3;

struct MenuRecord {
  int page = -1;                   // _menu
  int choice_button = 0;           // 0 FIGHT, 1 ACT, 2 ITEM, 3 MERCY
  int choice_enemy = 0;            // a row of the target list
  int choice_action = 0;
  int choice_item = 0;             // a bag position
  int choice_item_secondary = 0;   // 0 Use, 1 Info, 2 Drop
  int choice_mercy = 0;
  bool mercy_override = false;     // the fight's own MERCY entries instead of Spare and Flee
  int mercy_override_number = 1;
  std::array<std::string, kMercyOverrideCount> mercy_override_name{};
  double fleeable = 0;             // the last flee roll, read as a truth value
  bool mercy_flee_enabled = true;
  std::string dialog;              // the flavour text of page 0
  double fight_damage = 0;
  double fight_anim_time = 0, fight_damage_time = 0;
  double item_used_last = -1;      // the item class last used or dropped in this battle
};

// The record's fields by their names in the battle instance; monostate for any other name.
rt::FieldRef menu_field(MenuRecord& menu, std::string_view name);

}  // namespace hw
