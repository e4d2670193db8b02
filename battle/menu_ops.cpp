/*
 * Writes and reads the menu's page and choices in the battle's MenuRecord and closes the menu. The
 * choices go through set_choice and get_choice, which take the field as a member pointer and give
 * false or 0 when there is no battle. With notify set, a moved cursor sends enemy event 4 and a
 * new page event 3; ending the menu sends event 5.
 */
#include "battle/menu_ops.h"

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slots.h"
#include "battle/soul_calls.h"
#include "core/game.h"

namespace hw {

namespace {

// Writes a choice of the menu record; with `notify` the enemies hear of the moved cursor.
bool set_choice(Game& game, int MenuRecord::*choice, int value, bool notify) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.*choice = value;
  if (notify) Battle_CallEnemyEvent(game, 4);
  return true;
}

int get_choice(Game& game, int MenuRecord::*choice) {
  battle* b = battle_of(game);
  return b ? b->menu.*choice : 0;
}

}  // namespace

bool Battle_SetMenu(Game& game, int page, bool notify) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.page = page;
  Battle_SetDialog(game);
  Battle_SetDialog(game, "", false, true);
  if (page == 0) Battle_SetDialog(game, b->menu.dialog);
  if (notify) Battle_CallEnemyEvent(game, 3);
  return true;
}

// Outside a battle get_choice would give 0, which is the BUTTONS page, so -1 is given here
// instead.
int Battle_GetMenu(Game& game) { return battle_of(game) ? get_choice(game, &MenuRecord::page) : -1; }

int Battle_GetMenuChoiceButton(Game& game) { return get_choice(game, &MenuRecord::choice_button); }
bool Battle_SetMenuChoiceButton(Game& game, int button, bool notify) {
  return set_choice(game, &MenuRecord::choice_button, button, notify);
}

bool Battle_SetMenuChoiceEnemy(Game& game, int row, bool notify) {
  if (row < 0 || row >= Battle_GetEnemyNumber(game)) return false;
  return set_choice(game, &MenuRecord::choice_enemy, row, notify);
}
int Battle_GetMenuChoiceEnemy(Game& game) { return get_choice(game, &MenuRecord::choice_enemy); }

bool Battle_SetMenuChoiceAction(Game& game, int action, bool notify) {
  return set_choice(game, &MenuRecord::choice_action, action, notify);
}
int Battle_GetMenuChoiceAction(Game& game) { return get_choice(game, &MenuRecord::choice_action); }

bool Battle_EndMenu(Game& game) {
  if (rt::Instance* soul = soul_of(game)) soul->image_angle = 0;
  if (Battle_GetState(game) != BATTLE_STATE::MENU) return false;
  // Called without notify, so the enemies hear event 5 but not event 3.
  Battle_SetMenu(game, -1, false);
  Battle_CallEnemyEvent(game, 5);
  // Counted after event 5, so the number reflects whatever its handlers did; with no enemy left
  // the state is not advanced here.
  if (Battle_GetEnemyNumber(game) > 0) Battle_GotoNextState(game);
  return true;
}

}  // namespace hw
