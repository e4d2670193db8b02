// The choice setters and getters of the menu record, the MERCY entries and the target rows.
#include "battle/battle.h"
#include "battle/enemy_slots.h"
#include "battle/menu_ops.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

// Writes a choice of the menu record; with `notify` the enemies hear of the moved cursor.
bool set_choice(Game& game, int MenuRecord::*choice, int value, bool notify) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.*choice = value;
  // Sent after the write, so an enemy that reads the choice in its event sees the new value. It
  // goes out even when the value did not change.
  if (notify) Battle_CallEnemyEvent(game, 4);
  return true;
}

// Takes the field as a member pointer, so one null check serves every getter; the fallback is the
// answer when there is no battle.
template <class T>
T get_menu(Game& game, T MenuRecord::*field, T fallback) {
  const battle* b = battle_of(game);
  return b ? b->menu.*field : fallback;
}

// V is deduced apart from T, so the value may have another type as long as it can be assigned to
// the field. False means there was no battle and nothing was written.
template <class T, class V>
bool set_menu(Game& game, T MenuRecord::*field, const V& value) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.*field = value;
  return true;
}

// Guards the index into the override names; a negative entry would become a huge index in the cast
// to size_t.
bool is_override_entry(int entry) { return entry >= 0 && entry < kMercyOverrideCount; }

// Without an override this is 2 even while fleeing is disabled; the MERCY page uses a count of its
// own to keep the cursor off the second entry.
int mercy_entry_count(Game& game) {
  const battle* b = battle_of(game);
  if (!b) return 0;
  return b->menu.mercy_override ? b->menu.mercy_override_number : 2;
}

}  // namespace

// Gives -1 without a battle, whereas the choice getters give 0, which is also a valid choice; a
// caller that must tell the two apart should look at the page.
int Battle_GetMenu(Game& game) { return get_menu(game, &MenuRecord::page, -1); }
std::string Battle_GetMenuDialog(Game& game) { return get_menu(game, &MenuRecord::dialog, std::string()); }
bool Battle_SetMenuDialog(Game& game, const std::string& text) { return set_menu(game, &MenuRecord::dialog, text); }

int Battle_GetMenuChoiceButton(Game& game) { return get_menu(game, &MenuRecord::choice_button, 0); }
// Checks only the range of slots, not whether the button is still alive; the input code passes
// over missing buttons itself.
bool Battle_SetMenuChoiceButton(Game& game, int button, bool notify) {
  if (button < 0 || button > 3) return false;
  return set_choice(game, &MenuRecord::choice_button, button, notify);
}

// The row counts the enemies present, not the slots, so with no enemies every row is refused.
bool Battle_SetMenuChoiceEnemy(Game& game, int row, bool notify) {
  if (row < 0 || row >= Battle_GetEnemyNumber(game)) return false;
  return set_choice(game, &MenuRecord::choice_enemy, row, notify);
}
int Battle_GetMenuChoiceEnemy(Game& game) { return get_menu(game, &MenuRecord::choice_enemy, 0); }
int Battle_GetMenuChoiceEnemyNum(Game& game) {
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(game, Battle_GetMenuChoiceEnemy(game));
}

// Counts the occupied slots below this one: with enemies in slots 0 and 2, slot 2 is row 1. An
// empty slot has no row and gives -1.
int Battle_ConvertEnemySlotToMenuChoiceEnemy(Game& game, double slot) {
  if (Battle_GetEnemy(game, slot) == rt::kNoone) return -1;
  int row = 0;
  for (int lower = 0; lower < slot; ++lower) row += Battle_GetEnemy(game, lower) != rt::kNoone;
  return row;
}

// The inverse of the conversion above: with enemies in slots 0 and 2, row 1 passes over empty slot
// 1 and gives 2. A negative row, a fraction or a row past the last enemy matches nothing and gives
// -1.
int Battle_ConvertMenuChoiceEnemyToEnemySlot(Game& game, double row) {
  int seen = 0;
  for (int slot = 0; slot < kEnemySlotCount; ++slot) {
    if (Battle_GetEnemy(game, slot) == rt::kNoone) continue;
    if (seen == row) return slot;
    ++seen;
  }
  return -1;
}

int Battle_GetMenuChoiceMercy(Game& game) { return get_menu(game, &MenuRecord::choice_mercy, 0); }
bool Battle_SetMenuChoiceMercy(Game& game, int entry, bool notify) {
  if (entry < 0 || entry >= mercy_entry_count(game)) return false;
  return set_choice(game, &MenuRecord::choice_mercy, entry, notify);
}

// Changes the flag alone; the chosen entry, the number of entries and their names stay as they
// were.
bool Battle_SetMenuChoiceMercyOverride(Game& game, bool on) { return set_menu(game, &MenuRecord::mercy_override, on); }
bool Battle_IsMenuChoiceMercyOverride(Game& game) { return get_menu(game, &MenuRecord::mercy_override, false); }
// At least one entry must remain, and the upper limit is the same one that guards the names.
bool Battle_SetMenuChoiceMercyOverrideNumber(Game& game, int n) {
  if (n < 1 || n > kMercyOverrideCount) return false;
  return set_menu(game, &MenuRecord::mercy_override_number, n);
}
int Battle_GetMenuChoiceMercyOverrideNumber(Game& game) { return get_menu(game, &MenuRecord::mercy_override_number, 1); }
// Checked against the full capacity rather than the current number, so names can be filled in
// before the number is raised or the override turned on.
bool Battle_SetMenuChoiceMercyOverrideName(Game& game, int entry, const std::string& text) {
  battle* b = battle_of(game);
  if (!b || !is_override_entry(entry)) return false;
  b->menu.mercy_override_name[static_cast<std::size_t>(entry)] = text;
  return true;
}
std::string Battle_GetMenuChoiceMercyOverrideName(Game& game, int entry) {
  const battle* b = battle_of(game);
  return b && is_override_entry(entry) ? b->menu.mercy_override_name[static_cast<std::size_t>(entry)] : "";
}

bool Battle_SetMenuMercyFleeEnabled(Game& game, bool on) { return set_menu(game, &MenuRecord::mercy_flee_enabled, on); }
// Not the plain reverse of the setter: the stored flag may be on and this still gives false while
// no battle_soul_red exists.
bool Battle_IsMenuMercyFleeEnabled(Game& game) {
  return get_menu(game, &MenuRecord::mercy_flee_enabled, false) && exists_by_name(game, "battle_soul_red");
}
// Battle_EndMenu stores the flee roll here and reads it back after the enemies' event, so an enemy
// can still change the outcome in between.
bool Battle_SetFleeable(Game& game, double value) { return set_menu(game, &MenuRecord::fleeable, value); }
double Battle_IsFleeable(Game& game) { return get_menu(game, &MenuRecord::fleeable, 0.0); }
double Battle_GetMenuItemUsedLast(Game& game) { return get_menu(game, &MenuRecord::item_used_last, -1.0); }

// The references point into the record itself, so they last no longer than it does. A write
// through one skips the setters' range checks and the enemies' event. The override names cannot be
// reached this way.
rt::FieldRef menu_field(MenuRecord& m, std::string_view name) {
  return rt::find_member(name, {{"_menu", &m.page},
                                {"_menu_choice_button", &m.choice_button},
                                {"_menu_choice_enemy", &m.choice_enemy},
                                {"_menu_choice_action", &m.choice_action},
                                {"_menu_choice_item", &m.choice_item},
                                {"_menu_choice_item_secondary", &m.choice_item_secondary},
                                {"_menu_choice_mercy", &m.choice_mercy},
                                {"_menu_choice_mercy_override", &m.mercy_override},
                                {"_menu_choice_mercy_override_number", &m.mercy_override_number},
                                {"_menu_fleeable", &m.fleeable},
                                {"_menu_mercy_flee_enabled", &m.mercy_flee_enabled},
                                {"_menu_dialog", &m.dialog},
                                {"_menu_fight_damage", &m.fight_damage},
                                {"_menu_fight_anim_time", &m.fight_anim_time},
                                {"_menu_fight_damage_time", &m.fight_damage_time},
                                {"_menu_item_used_last", &m.item_used_last}});
}

}  // namespace hw
