/*
 * Keeps the battle's slot records and the enemy instances in step: the record holds the instance
 * id, and the instance holds its slot number in `_enemy_slot`. Lookups go through one checked
 * accessor, so a missing battle or a bad slot number ends as a refusal or kNoone. Filling a slot
 * empties it first, then links both sides and raises event 0 on the newcomer.
 */
#include "battle/enemy_slots.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/kind_tests.h"
#include "core/game.h"

namespace hw {

namespace {

// The slot is tested before the cast to an index, so a value such as 1.5 or -1 gives null and
// never reaches the array.
EnemySlot* slot_record(Game& game, double slot) {
  battle* b = battle_of(game);
  return b && Battle_IsEnemySlotValid(slot) ? &b->slots[static_cast<std::size_t>(slot)] : nullptr;
}

// Needs a slot the caller has already checked. Both links are written before event 0, so the
// enemy's handler can look up its own slot.
void place(Game& game, rt::Instance& enemy, double slot) {
  slot_record(game, slot)->enemy = enemy.id();
  enemy.set_field("_enemy_slot", slot);
  Battle_CallEnemyEvent(game, 0, slot);
}

}  // namespace

bool Battle_IsEnemySlotValid(double slot) { return slot == 0 || slot == 1 || slot == 2; }

bool Battle_IsEnemyValid(Game& game, double enemy) { return is_of_kind(game, enemy, "battle_enemy"); }

rt::InstanceId Battle_GetEnemy(Game& game, double slot) {
  EnemySlot* record = slot_record(game, slot);
  return record && game.exists(record->enemy) ? record->enemy : rt::kNoone;
}

int Battle_GetEnemyNumber(Game& game) {
  int live = 0;
  for (int slot = 0; slot < kEnemySlotCount; ++slot) live += Battle_GetEnemy(game, slot) != rt::kNoone;
  return live;
}

bool Battle_SetEnemy(Game& game, double enemy, double slot) {
  if (!slot_record(game, slot) || !Battle_IsEnemyValid(game, enemy)) return false;
  Battle_RemoveEnemy(game, slot);
  if (rt::Instance* inst = live_instance(game, enemy)) {
    // An instance moving from slot 0 to slot 2 is cleared from 0 first, otherwise two records
    // would name it.
    for (int held = 0; held < kEnemySlotCount; ++held)
      if (Battle_GetEnemy(game, held) == inst->id()) {
        Battle_RemoveEnemy(game, held);
        break;
      }
    place(game, *inst, slot);
    return true;
  }
  // No live instance matched, so the number is a class; slots 0, 1 and 2 give x 160, 320 and 480.
  const double x = 160 * (slot + 1);
  rt::Instance* made = game.create_depth(static_cast<rt::ClassId>(enemy), x, 240, kEnemyDepth);
  EnemySlot& record = *slot_record(game, slot);
  record.center_x = x;
  record.center_y = 160;
  place(game, *made, slot);
  return true;
}

bool Battle_RemoveEnemy(Game& game, double slot) {
  EnemySlot* record = slot_record(game, slot);
  if (!record) return false;
  if (rt::Instance* inst = game.find(record->enemy)) inst->set_field("_enemy_slot", -1.0);
  // The encounter's class outlives the reset, while the other fields return to their defaults.
  const rt::ClassId object = record->object;
  *record = EnemySlot{};
  record->object = object;
  return true;
}

bool Battle_CallEnemyEvent(Game& game, int event, double slot) {
  if (!battle_of(game) || (slot != -1 && !Battle_IsEnemySlotValid(slot))) return false;
  for (int s = 0; s < kEnemySlotCount; ++s) {
    if (slot != -1 && s != slot) continue;
    if (rt::Instance* enemy = game.find(Battle_GetEnemy(game, s))) game.user_event(*enemy, event);
  }
  return true;
}

}  // namespace hw
