// Carrying out the confirmed choice, and the flee roll.
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_ending.h"
#include "battle/battle_states.h"
#include "battle/enemy_slots.h"
#include "battle/menu/menu_fight.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/lists/class_kind.h"
#include "core/lists/item_list.h"

namespace hw {

namespace {

constexpr int kFleeEntry = 1;
constexpr int kFinishedEvent = 2;

// Use and Drop remember the item; Info leaves it in the bag and on record alike.
void run_item_operation(Game& game, battle& b) {
  const int position = b.menu.choice_item;
  const rt::Value item = Item_Get(game, position);
  const int operation = b.menu.choice_item_secondary;
  if (operation != ITEM_EVENT::INFO) b.menu.item_used_last = static_cast<double>(class_of_value(game, item));
  Item_CallEvent(game, item, operation, position);
}

// The nearest whole number to (r + 10 x turn) / 100 for r in 0 to 100, halves to even: at turn 0
// a roll of 50 fails and 51 succeeds; from turn 6 on every roll succeeds.
double roll_flee(Game& game) {
  const long long r = game.random().integer(100);
  return std::nearbyint((static_cast<double>(r) + 10 * Battle_GetTurnNumber(game)) / 100);
}

}  // namespace

bool Battle_EndMenu(Game& game) {
  if (rt::Instance* soul = soul_of(game)) soul->image_angle = 0;
  battle* b = battle_of(game);
  if (!b || b->_state != BATTLE_STATE::MENU) return false;
  Battle_SetMenu(game, MENU_PAGE::NONE, false);
  const int button = b->menu.choice_button;
  const bool flee_entry = button == MENU_BUTTON::MERCY && b->menu.choice_mercy == kFleeEntry;
  if (button == MENU_BUTTON::ITEM) run_item_operation(game, *b);
  if (button == MENU_BUTTON::FIGHT) call_fight_event(game, kFinishedEvent);
  if (flee_entry) Battle_SetFleeable(game, Battle_IsMenuMercyFleeEnabled(game) ? roll_flee(game) : 0);
  Battle_CallEnemyEvent(game, 5);
  if (Battle_GetEnemyNumber(game) == 0) return true;
  if (flee_entry && Battle_IsFleeable(game) != 0)
    Battle_Flee(game);
  else
    Battle_GotoNextState(game);
  return true;
}

}  // namespace hw
