#pragma once
// How the Brom core fight ends: one slash that lands 999999999 damage, the skeleton kneels, says
// its last words and dissolves into dust, and the battle shows its win text and fades out. The
// controller's six timers are the steps, each started by the one before (timer 3 by the last
// words' final command).
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_brom_core_turn0_alarm : public rt::Instance {
 public:
  void on_timer(int n) override;
};

// The slash over the enemy, its sweat and surprised face, and the controller with its first step
// 60 frames later.
void start_kill_sequence(Game& game);

}  // namespace hw
