#pragma once
// The Nimbra battle run headless from its encounter (fixed seed, undead), with a stand-in credits
// room, and ways to reach the menu at any turn number or the start of any turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "runtime/input/key_codes.h"
#include "support/fight_harness.h"

namespace test {

inline constexpr double kNormal = 0, kEasy = 1, kHard = 2;

// The battle, in `mode`; without `intro` turn 0 begins without its greeting (debug mode).
inline void start_nimbra(FightRun& run, double mode = kNormal, bool intro = false) {
  run.boot([](hw::Game& g) {
    if (g.room_find("room_nimbra_end") < 0) g.add_room({.name = "room_nimbra_end"});
  });
  run.game().global.mode = mode;
  run.game().global.debug = !intro;
  run.start_encounter(3);
}
// Turn 0 ended at once; the menu shows with `turn` as the turn number.
inline void menu_at(FightRun& run, double turn) {
  run.frames_until([&] { return run.state() == hw::BATTLE_STATE::TURN; });
  hw::Battle_EndTurn(run.game());
  run.frames_until([&] { return run.state() == hw::BATTLE_STATE::MENU; });
  hw::Battle_SetTurnNumber(run.game(), turn);
}
// FIGHT at `turn`, through its bubble (confirmed as it comes), to the turn state's first step.
inline void turn_starts(FightRun& run, double turn) {
  menu_at(run, turn);
  run.fight();
  run.frames_until(
      [&] {
        if (run.game().first<hw::battle_dialog_enemy>()) run.press(rt::key::Z);
        return run.state() == hw::BATTLE_STATE::TURN;
      },
      2000);
}

class NimbraTest : public ::testing::Test {
 protected:
  FightRun run;
  hw::Game& game() { return run.game(); }
  void start(double mode = kNormal, bool intro = false) { start_nimbra(run, mode, intro); }
  void menu_at(double turn) { test::menu_at(run, turn); }
  void turn_starts(double turn) { test::turn_starts(run, turn); }
  hw::battle_enemy_nimbra& nimbra() { return *game().first<hw::battle_enemy_nimbra>(); }
  int count(const std::string& name) { return game().count(game().classes().find(name)); }
  std::string room() { return game().room_name(game().room()); }
};

}  // namespace test

namespace test {

// A bullet made during a recorded stretch, under the timeline key of the step that made it.
struct MadeAt {
  double key;
  std::string class_name;
  double x, y;
  std::vector<double> fields;
};

// Runs `frames` steps, calling `each` after every one with the key `key` reads then, and gives
// every watched bullet made meanwhile with that key and its `fields`.
inline std::vector<MadeAt> record(FightRun& run, int frames, const std::function<double()>& key,
                                  std::vector<std::string> fields,
                                  const std::function<void(double)>& each = {}) {
  run.log_fields(std::move(fields));
  run.reset_schedule();
  std::vector<double> keys;
  for (int i = 0; i < frames; ++i) {
    run.frames(1);
    keys.push_back(key());
    if (each) each(keys.back());
  }
  std::vector<MadeAt> made;
  for (const MadeBullet& row : run.schedule())
    made.push_back({keys[static_cast<std::size_t>(row.frame - 1)], row.class_name, row.x, row.y, row.fields});
  return made;
}

// The rows made at `key` of `class_name`.
inline std::vector<MadeAt> made_at(const std::vector<MadeAt>& made, double key, const std::string& class_name) {
  std::vector<MadeAt> out;
  for (const MadeAt& m : made)
    if (m.key == key && m.class_name == class_name) out.push_back(m);
  return out;
}

}  // namespace test
