#pragma once
// A battle played by keys, on whatever rig runs the game: FIGHT from the buttons, bubbles
// confirmed, and the whole Nimbra fight as the golden replay plays it.
#include <functional>

#include "support/key_driver.h"

namespace test {

class FightDriver : public KeyDriver {
 public:
  int state();
  bool in(int battle_state) { return state() == battle_state; }
  bool bubble_up();
  // FIGHT from the buttons: confirms on the buttons, target and aim pages, then waits through
  // the attack and damage pages until the battle leaves the menu or the menu is back (no turn).
  // False when neither happens.
  bool fight();
  // Frames until `done`, confirming every page of a bubble on the way.
  int frames_reading(const std::function<bool()>& done, int limit = 6000);
};

// The Nimbra fight from its first menu or turn 0 to her end room, FIGHT in every menu and every
// bubble confirmed; true when the end room was reached.
bool play_nimbra_to_her_end(FightDriver& run);

}  // namespace test
