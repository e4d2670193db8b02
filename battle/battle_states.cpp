/*
 * Holds the battle's current and preset state and runs state entries from a table indexed by state
 * number. Each entry presets its successor before it raises its enemy event, so a handler can
 * still choose another one. `Battle_GotoNextState` follows the preset, which takes an undisturbed
 * round through 0, 1, 2, 3, 4 and back to 0.
 */
#include "battle/battle_states.h"

#include "battle/battle.h"
#include "battle/board_link.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/game.h"

namespace hw {

namespace {

void enter_menu(Game& game) {
  // Puts the turn info back to its resting values before enemy event 2, so that nothing from the
  // last turn carries over unless it is set again.
  for (auto [key, value] : kRestingTurnInfo) Battle_SetTurnInfo(game, key, value);
  Battle_SetNextState(game, BATTLE_STATE::DIALOG);
  Battle_SetMenuChoiceEnemy(game, 0, false);
  Battle_SetMenuChoiceAction(game, 0, false);
  Battle_SetMenu(game, 0, false);
  Battle_CallEnemyEvent(game, 2);
}

void enter_dialog(Game& game) {
  Battle_SetNextState(game, BATTLE_STATE::TURN_PREPARATION);
  Battle_CallEnemyEvent(game, 6);
}

// An enemy event 8 that returns to the menu runs the menu entry inside this one; the rest of this
// entry still runs after it.
void enter_turn_preparation(Game& game) {
  Battle_SetNextState(game, BATTLE_STATE::TURN);
  Battle_CallEnemyEvent(game, 8);
  call_turn_event(game, TURN_EVENT::PREPARATION_START);
  // The time, the soul's place and the board's shape are read only after both events above, so
  // turn info written by either one counts for this turn.
  Battle_SetTurnTime(game, Battle_GetTurnInfo(game, 0, 0));
  if (rt::Instance* soul = soul_of(game)) {
    const BoardFrame board = board_frame(game);
    soul->x = board.x + Battle_GetTurnInfo(game, 33, 0);
    soul->y = board.y + Battle_GetTurnInfo(game, 34, 0);
  }
  tween_board_to_turn_info(game, kTurnBoardKeys);
}

void enter_turn(Game& game) {
  Battle_SetNextState(game, BATTLE_STATE::BOARD_RESET);
  Battle_CallEnemyEvent(game, 10);
  call_turn_event(game, TURN_EVENT::TURN_START);
}

void enter_board_reset(Game& game) {
  Battle_SetNextState(game, BATTLE_STATE::MENU);
  tween_board_to_turn_info(game, kRestBoardKeys);
  Battle_CallEnemyEvent(game, 12);
}

// The position in this array is the state number, so the order must match the states 0 to 4.
constexpr void (*kEntries[])(Game&) = {enter_menu, enter_dialog, enter_turn_preparation, enter_turn,
                                        enter_board_reset};

}  // namespace

bool Battle_SetState(Game& game, int state) {
  battle* b = battle_of(game);
  if (!b) return false;
  // Written before the entry runs: handlers called from it read the new state, and a state entered
  // by a nested call is not overwritten when the outer entry returns.
  b->_state = state;
  if (state >= 0 && state < static_cast<int>(std::size(kEntries))) kEntries[state](game);
  return true;
}

int Battle_GetState(Game& game) {
  battle* b = battle_of(game);
  return b ? b->_state : BATTLE_STATE::NONE;
}

bool Battle_SetNextState(Game& game, int state) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->_state_next = state;
  return true;
}

int Battle_GetNextState(Game& game) {
  battle* b = battle_of(game);
  return b ? b->_state_next : BATTLE_STATE::NONE;
}

bool Battle_GotoNextState(Game& game) {
  battle* b = battle_of(game);
  if (!b) return false;
  Battle_SetState(game, b->_state_next);
  // The soul is looked up after the entry, so one that the entry has swapped in is the one turned.
  if (rt::Instance* soul = soul_of(game)) soul->image_angle = 0;
  return true;
}

}  // namespace hw
