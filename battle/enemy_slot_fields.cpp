/*
 * Gives checked access to the per-slot enemy records inside the battle. The public functions pass
 * a pointer to the wanted member to a few shared helpers, and those go through one lookup that
 * gives null unless the slot holds a live enemy. Action texts take a second check on the row
 * number. A new field needs only a getter and a setter that name its member.
 */
#include "battle/enemy_slot_fields.h"

#include "battle/battle.h"
#include "battle/enemy_slots.h"
#include "core/game.h"

namespace hw {

namespace {

// The record of a slot that holds a live enemy, or null.
EnemySlot* live_slot(Game& game, double slot) {
  // This test has to come first: the next line dereferences the battle and indexes the slots with
  // no check of its own.
  if (Battle_GetEnemy(game, slot) == rt::kNoone) return nullptr;
  return &battle_of(game)->slots[static_cast<std::size_t>(slot)];
}

bool is_action_row(double action) { return action >= 0 && action < kEnemyActionCount && action == static_cast<int>(action); }

template <class T>
T read(Game& game, double slot, T EnemySlot::*field, T neutral) {
  // The neutral value must have exactly the field's type for T to be deduced, hence std::string()
  // and 0.0 in the callers rather than "" and 0.
  const EnemySlot* record = live_slot(game, slot);
  return record ? record->*field : neutral;
}

template <class T, class V>
bool write(Game& game, double slot, T EnemySlot::*field, const V& value) {
  // The value has its own template type, so it need only be assignable to the field.
  EnemySlot* record = live_slot(game, slot);
  if (!record) return false;
  record->*field = value;
  return true;
}

using Rows = std::array<std::string, kEnemyActionCount>;

std::string read_row(Game& game, double slot, Rows EnemySlot::*rows, double action) {
  const EnemySlot* record = live_slot(game, slot);
  // An empty string can mean no live enemy, a bad row or a row with no text; the caller cannot
  // tell them apart.
  return record && is_action_row(action) ? (record->*rows)[static_cast<std::size_t>(action)] : std::string();
}

bool write_row(Game& game, double slot, Rows EnemySlot::*rows, double action, const std::string& text) {
  EnemySlot* record = live_slot(game, slot);
  // Both checks come before the write, so a refused call leaves the row's old text in place.
  if (!record || !is_action_row(action)) return false;
  (record->*rows)[static_cast<std::size_t>(action)] = text;
  return true;
}

}  // namespace

std::string Battle_GetEnemyName(Game& game, double slot) { return read(game, slot, &EnemySlot::name, std::string()); }
bool Battle_SetEnemyName(Game& game, double slot, const std::string& name) {
  return write(game, slot, &EnemySlot::name, name);
}

int Battle_GetEnemyActionNumber(Game& game, double slot) { return read(game, slot, &EnemySlot::action_number, 0); }
bool Battle_SetEnemyActionNumber(Game& game, double slot, int count) {
  // There is no upper limit: a count of 10 is stored as it is, while rows 8 and 9 still read as
  // empty. A negative count stops at the first test, before the slot is looked up.
  return count >= 0 && write(game, slot, &EnemySlot::action_number, count);
}

std::string Battle_GetEnemyActionName(Game& game, double slot, double action) {
  return read_row(game, slot, &EnemySlot::action_name, action);
}
bool Battle_SetEnemyActionName(Game& game, double slot, double action, const std::string& name) {
  return write_row(game, slot, &EnemySlot::action_name, action, name);
}

std::string Battle_GetEnemyActionInfo(Game& game, double slot, double action) {
  return read_row(game, slot, &EnemySlot::action_info, action);
}
bool Battle_SetEnemyActionInfo(Game& game, double slot, double action, const std::string& info) {
  return write_row(game, slot, &EnemySlot::action_info, action, info);
}

bool Battle_IsEnemySpareable(Game& game, double slot) { return read(game, slot, &EnemySlot::spareable, false); }
bool Battle_SetEnemySpareable(Game& game, double slot, bool spareable) {
  return write(game, slot, &EnemySlot::spareable, spareable);
}

bool Battle_SetEnemyCenterPos(Game& game, double slot, double x, double y) {
  // Both writes look up the same slot, so if there is no live enemy the first fails and the second
  // is skipped, leaving neither coordinate changed.
  return write(game, slot, &EnemySlot::center_x, x) && write(game, slot, &EnemySlot::center_y, y);
}
double Battle_GetEnemyCenterPosX(Game& game, double slot) { return read(game, slot, &EnemySlot::center_x, 0.0); }
double Battle_GetEnemyCenterPosY(Game& game, double slot) { return read(game, slot, &EnemySlot::center_y, 0.0); }

double Battle_GetEnemyDEF(Game& game, double slot) { return read(game, slot, &EnemySlot::def, 0.0); }
bool Battle_SetEnemyDEF(Game& game, double slot, double def) { return write(game, slot, &EnemySlot::def, def); }

}  // namespace hw
