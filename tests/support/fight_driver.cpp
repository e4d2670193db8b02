/*
 * Plays a battle by reading its state and menu page each round and pressing Z or letting a frame
 * pass. fight handles one attack from the menu, frames_reading carries the game on through speech
 * bubbles until a condition holds, and play_nimbra_to_her_end alternates the two. Every loop has a
 * limit, so a stuck battle ends in a result and not in a hang.
 */
#include "support/fight_driver.h"

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "runtime/input/key_codes.h"

namespace test {

int FightDriver::state() { return hw::Battle_GetState(game()); }

bool FightDriver::bubble_up() { return game().count<hw::battle_dialog_enemy>() > 0; }

bool FightDriver::fight() {
  using namespace hw::MENU_PAGE;
  // Tells the buttons page before the attack from the same page after it; without it the loop
  // would stop on its first round.
  bool struck = false;
  for (int n = 0; n < 300; ++n) {
    if (state() != hw::BATTLE_STATE::MENU) return true;
    const int page = hw::Battle_GetMenu(game());
    if (page == FIGHT_ANIM || page == FIGHT_DAMAGE) struck = true;
    if (struck && page == BUTTONS) return true;  // refused a turn: the menu is back
    if (!struck && (page == BUTTONS || page == FIGHT_TARGET || page == FIGHT_AIM)) {
      // Chosen anew each time, so it does not matter which button was selected before.
      if (page == BUTTONS) hw::Battle_SetMenuChoiceButton(game(), hw::MENU_BUTTON::FIGHT);
      press(rt::key::Z);
    } else {
      frames(1);
    }
  }
  return false;
}

int FightDriver::frames_reading(const std::function<bool()>& done, int limit) {
  int n = 0;
  while (!done() && n < limit) {
    if (bubble_up()) {
      press(rt::key::Z);
      // A press takes two frames, one down and one up, so the count can end one above the limit.
      n += 2;
    } else {
      frames(1);
      ++n;
    }
  }
  return n;
}

bool play_nimbra_to_her_end(FightDriver& run) {
  hw::Game& g = run.game();
  run.frames_reading([&] { return run.in(hw::BATTLE_STATE::MENU); });  // turn 0 ends by its last bubble
  while (hw::Battle_GetTurnNumber(g) < 16) {
    // A failed attack leaves the loop, and the room check at the end still decides the result.
    if (!run.fight()) break;
    run.frames_reading([&] { return run.in(hw::BATTLE_STATE::MENU); });
  }
  run.fight();  // the final blow
  for (int n = 0; n < 200 && g.room_name(g.room()) != "room_nimbra_end"; ++n) run.frames(1);
  return g.room_name(g.room()) == "room_nimbra_end";
}

}  // namespace test
