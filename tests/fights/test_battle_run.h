#pragma once
// The test battle run by script: a showcase test brought up by FIGHT at its turn number, its
// speech bubble read through, and its bullets logged with the fields that tell them apart.
#include <string>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/turn_ops.h"
#include "runtime/input/key_codes.h"
#include "support/fight_harness.h"

namespace test {

inline constexpr int kTestBattle = 0;

class TestBattleRun : public FightRun {
 public:
  TestBattleRun() {
    start_encounter(kTestBattle);
    log_fields({"type", "image_angle", "hspeed", "vspeed"});
  }
  // FIGHT into test `n`; false when no turn began.
  bool show(int n) {
    hw::Battle_SetTurnNumber(game(), n);
    if (!fight()) return false;
    reset_schedule();
    return state() == hw::BATTLE_STATE::TURN_PREPARATION || state() == hw::BATTLE_STATE::DIALOG;
  }
  // Runs `n` frames, confirming every other frame while the turn has not begun, so a bubble is read.
  void play(int n) {
    for (int i = 0; i < n;) {
      if (state() != hw::BATTLE_STATE::TURN && i + 2 <= n) {
        press(rt::key::Z);
        i += 2;
      } else {
        frames(1);
        i += 1;
      }
    }
  }
  // Reads the bubbles (if any) until the turn state begins; false when it never does.
  bool until_turn() {
    for (int i = 0; i < 600 && state() != hw::BATTLE_STATE::TURN; ++i) press(rt::key::Z);
    return state() == hw::BATTLE_STATE::TURN;
  }
  // Ends the turn as the debug key does and waits for the menu.
  void end_turn() {
    hw::Battle_EndTurn(game());
    frames_until([this] { return state() == hw::BATTLE_STATE::MENU; }, 200);
  }
};

}  // namespace test
