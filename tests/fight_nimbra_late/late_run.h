#pragma once
// The Nimbra battle run headless in debug mode (so that the player does not die, and turn 0
// skips its greeting), taken straight to one of its later turns: turn 0 is ended as soon as it
// runs, the turn number set, and FIGHT chosen.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "runtime/input/key_codes.h"
#include "support/fight_harness.h"

namespace test {

inline constexpr double kNimbraEncounter = 3;

inline std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// The table pinned as fixtures/nimbra_late/NAME.txt; HARROWICK_UPDATE_GOLDEN=1 writes `now` there
// first (a commit that changes a pinned table says why).
inline std::string pinned_table(const std::string& name, const std::string& now) {
  const std::string path = std::string(HARROWICK_FIXTURES) + "/nimbra_late/" + name + ".txt";
  if (std::getenv("HARROWICK_UPDATE_GOLDEN")) std::ofstream(path) << now;
  return file_text(path);
}

struct LateRun : FightRun {
  explicit LateRun(std::uint32_t seed = 1, double mode = 0) : FightRun(seed) {
    boot();
    game().global.mode = mode;
    keep_soul_alive(game());
    start_encounter(kNimbraEncounter);
  }

  int preparation = 0;  // frames from the turn's creation to its turn state, in the schedule

  // Turn 0, or the menu after it: its bubbles read and the turn ended as soon as it runs.
  void leave_turn0() {
    frames_reading([this] { return in(hw::BATTLE_STATE::TURN) || in(hw::BATTLE_STATE::MENU); });
    if (in(hw::BATTLE_STATE::TURN)) hw::Battle_EndTurn(game());
    frames_until([this] { return in(hw::BATTLE_STATE::MENU); });
  }
  // From the battle's start: turn 0 ended as soon as it runs, then FIGHT into turn `n`, up to
  // the frame in which its turn state starts; the schedule counts from its preparation.
  void enter_turn(double n) {
    leave_turn0();
    hw::Battle_SetTurnNumber(game(), n);
    fight();
    reset_schedule();
    preparation = frames_reading([this] { return in(hw::BATTLE_STATE::TURN); });
  }
  // A turn class that no FIGHT asks for, made by hand from the menu after turn 0: at turn number
  // 16 her FIGHT makes no turn of its own, so the preparation is the hand-made turn's alone.
  // With `read` false the turn's bubbles are left unconfirmed and only its first frame runs.
  rt::Instance* enter_by_hand(const std::string& turn_class, bool read = true) {
    leave_turn0();
    hw::Battle_SetTurnNumber(game(), 16);
    rt::Instance* turn = game().create(game().classes().find(turn_class), 0, 0);
    hw::Battle_SetState(game(), hw::BATTLE_STATE::TURN_PREPARATION);
    reset_schedule();
    if (!read) {
      frames(1);
      return turn;
    }
    preparation = frames_reading([this] { return in(hw::BATTLE_STATE::TURN); }, 2000);
    return turn;
  }
  // The rest of the turn, to the menu after it; the frames of the turn state it took.
  int finish_turn(int limit = 4000) {
    return frames_reading([this] { return !in(hw::BATTLE_STATE::TURN); }, limit);
  }
};

}  // namespace test
