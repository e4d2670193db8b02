/*
 * Keeps the turn's values in the battle object and runs the steps that close a turn or its
 * preparation. The turn settings need a battle: without one the getter gives its fallback and the
 * setter false. Both end operations test the state first, send their events next and ask for the
 * next state last, so the handlers are called before that change.
 */
#include "battle/turn_ops.h"

#include <string_view>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/enemy_slots.h"
#include "core/game.h"

namespace hw {

namespace {

// Every live instance of the class and its kind, each run only while it still exists.
void call_each(Game& game, std::string_view class_name, int event) {
  const rt::ClassId cls = game.classes().find(class_name);
  if (cls == rt::kNoone) return;
  for (rt::Instance* inst : game.all(cls))
    if (inst->exists()) game.user_event(*inst, event);
}

}  // namespace

double Battle_GetTurnNumber(Game& game) { return get_record(game, &battle::_turn_number, 0.0); }
bool Battle_SetTurnNumber(Game& game, double number) { return set_record(game, &battle::_turn_number, number); }
double Battle_GetTurnTime(Game& game) { return get_record(game, &battle::_turn_time, 0.0); }
bool Battle_SetTurnTime(Game& game, double frames) { return set_record(game, &battle::_turn_time, frames); }

bool Battle_SetTurnInfo(Game& game, double key, double value) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->_turn_info[key] = value;
  return true;
}

double Battle_GetTurnInfo(Game& game, double key, double fallback) {
  battle* b = battle_of(game);
  if (!b) return fallback;
  // Uses `find` because `[]` would add an entry for a key that is only read.
  auto it = b->_turn_info.find(key);
  return it == b->_turn_info.end() ? fallback : it->second;
}

bool Battle_SetTurnPreparationAutoEnd(Game& game, bool on) {
  return set_record(game, &battle::_dialog_enemy_auto_end, on);
}
bool Battle_IsTurnPreparationAutoEnd(Game& game) { return get_record(game, &battle::_dialog_enemy_auto_end, false); }

bool Battle_EndTurnPreparation(Game& game) {
  if (Battle_GetState(game) != BATTLE_STATE::TURN_PREPARATION) return false;
  Battle_CallEnemyEvent(game, 9);
  call_turn_event(game, TURN_EVENT::PREPARATION_END);
  Battle_GotoNextState(game);
  return true;
}

bool Battle_EndTurn(Game& game) {
  if (Battle_GetState(game) != BATTLE_STATE::TURN) return false;
  // Raised before the events, so handlers already read the next number: when turn 0 ends, they see
  // 1.
  battle_of(game)->_turn_number += 1;
  Battle_CallEnemyEvent(game, 11);
  call_turn_event(game, TURN_EVENT::TURN_END);
  call_bullet_event(game, 1);
  Battle_GotoNextState(game);
  return true;
}

void call_turn_event(Game& game, int event) { call_each(game, "battle_turn", event); }
void call_bullet_event(Game& game, int event) { call_each(game, "battle_bullet", event); }

}  // namespace hw
