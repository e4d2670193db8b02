// The enemy shape: placement, the menu skipped at turn 0, the dodge from 320, MISS, FIGHT by
// turn class name and the missing turn class back to the menu.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/enemy_slot_fields.h"
#include "battle/fight/battle_damage.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/player/player_stats.h"
#include "core/player/levels.h"
#include "probe_fight.h"
#include "runtime/files/files.h"

namespace test {
namespace {

using hw::BATTLE_STATE::MENU;
using hw::BATTLE_STATE::TURN;
using hw::BATTLE_STATE::TURN_PREPARATION;

// Call this only after start() has placed the enemy, because the instance found is dereferenced at
// once.
ProbeFightEnemy& enemy_of(FightRun& run) { return *run.game().first<ProbeFightEnemy>(); }

TEST(FightEnemyShape, placement_sets_the_slot_centre_names_level_and_refuses_flee) {
  ProbeFightRun run;
  run.start();
  hw::Game& g = run.game();
  ProbeFightEnemy& e = enemy_of(run);
  EXPECT_EQ(e.x, hw::Battle_GetEnemyCenterPosX(g, 1));
  EXPECT_EQ(e.y, hw::Battle_GetEnemyCenterPosY(g, 1));
  EXPECT_EQ(hw::Battle_GetEnemyName(g, 1), "Probe");
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(g, 1), 2);
  EXPECT_EQ(hw::Battle_GetEnemyActionInfo(g, 1, 0), "Check Enemy Data");
  EXPECT_FALSE(hw::Battle_IsEnemySpareable(g, 1));
  EXPECT_EQ(hw::Battle_GetEnemyDEF(g, 1), 1);
  EXPECT_EQ(e._hp, 1);
  EXPECT_EQ(e._hpmax, 1);
  EXPECT_EQ(hw::Player_GetLv(g), 7);
  // Max HP follows from the level handed to place(), 7, and the player begins the battle with it
  // full.
  EXPECT_EQ(hw::Player_GetHpMax(g), hw::Player_GetLvHpMax(7));
  EXPECT_EQ(hw::Player_GetHp(g), hw::Player_GetHpMax(g));
  EXPECT_FALSE(hw::Battle_IsMenuMercyFleeEnabled(g));
  EXPECT_EQ(hw::Battle_IsFleeable(g), 0);
  EXPECT_FALSE(g.global.shield);
  EXPECT_FALSE(g.global.shield_useable);
  // The fight number, 5 from the shape's fight_id, and the menu state are checked one frame after
  // placement.
  run.frames(1);
  EXPECT_EQ(g.global.battle, 5);
  EXPECT_EQ(run.state(), MENU) << "the menu shows at turn 0";
}

TEST(FightEnemyShape, the_bob_timer_steps_the_phase_by_its_period) {
  ProbeFightRun run;
  run.start();
  const double phase = enemy_of(run).animsin;
  run.frames(10);
  // Ten frames hold two periods of the shape's bob_period of 5, so a gain of 4 is 2 per period.
  EXPECT_EQ(enemy_of(run).animsin, phase + 4);
}

TEST(FightEnemyShape, a_fight_that_skips_the_menu_starts_turn_0_without_a_button_chosen) {
  ProbeFightRun run;
  // The shape is changed before the encounter starts; setting menu_at_turn0 after start() would
  // come too late to skip the menu.
  run.start([](ProbeFight& p) { p.shape.menu_at_turn0 = false; });
  EXPECT_EQ(run.state(), TURN_PREPARATION);
  EXPECT_EQ(hw::Battle_GetTurnNumber(run.game()), 0);
  EXPECT_EQ(run.game().count(run.game().classes().find("probe_fight_turn0")), 1);
}

// Both sides of the dodge begin just beside 320 though the enemy stands elsewhere, and MISS
// shows without touching _hp.
TEST(FightEnemyShape, the_dodge_starts_from_320_and_the_miss_leaves_hp) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    ProbeFightRun run;
    run.start();
    hw::Game& g = run.game();
    // Seeding after start() keeps the random draws made while the battle came up from shifting the
    // draws of the dodge.
    run.game().random().set_seed(seed);
    ProbeFightEnemy& e = enemy_of(run);
    e.x = 100;
    run.frames_until([&] {
      // The page is read again after the press, so the wait ends as soon as FIGHT_ANIM shows and
      // the tween has barely moved.
      if (hw::Battle_GetMenu(g) != hw::MENU_PAGE::FIGHT_ANIM) run.press(rt::key::Z);
      return hw::Battle_GetMenu(g) == hw::MENU_PAGE::FIGHT_ANIM;
    }, 100);
    ASSERT_EQ(hw::Battle_GetMenu(g), hw::MENU_PAGE::FIGHT_ANIM);
    EXPECT_EQ(e._face, 2);
    EXPECT_EQ(e._body, 1);
    EXPECT_NEAR(e.x, 320, 25) << seed << ": at most two tween frames from 320, not from 100";
    // Together with the line above, x must lie within 295 to 345 but not on 320 itself, which
    // would mean the dodge had not moved yet.
    EXPECT_NE(e.x, 320) << seed;
    run.frames_until([&] { return hw::Battle_GetMenu(g) == hw::MENU_PAGE::FIGHT_DAMAGE; }, 100);
    auto* miss = g.first<hw::battle_damage>();
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->damage, -2);
    EXPECT_EQ(miss->y, e.y - 30);
    EXPECT_EQ(miss->bar_hp_original, 1);
    // The damage display gets 120 frames to run, so HP taken off late would show in the check
    // below.
    run.frames(120);
    EXPECT_EQ(e._hp, 1);
  }
}

TEST(FightEnemyShape, fight_makes_the_turn_class_of_the_turn_number_and_its_end_sees_n_plus_1) {
  ProbeFightRun run;
  run.start();
  hw::Game& g = run.game();
  ASSERT_TRUE(run.fight());
  EXPECT_EQ(enemy_of(run)._face, 0) << "reset for the turn";
  // The class name is the shape's turn_prefix with the turn number appended, here
  // "probe_fight_turn" and 0.
  rt::Instance* turn = g.first(g.classes().find("probe_fight_turn0"));
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->x, 0);
  EXPECT_EQ(turn->depth, 0);
  run.frames_until([&] { return run.state() == MENU; }, 400);
  // ended() stores the turn number it sees. A 0 would mean the number had not moved on yet, and
  // the initial -1 that ended() never ran.
  EXPECT_EQ(run.probe().turn_number_at_end, 1);
}

// There is no probe_fight_turn1: a FIGHT at turn 1 logs once and comes back to the menu, twice.
TEST(FightEnemyShape, a_missing_turn_class_is_logged_once_and_the_menu_comes_back) {
  ProbeFightRun run;
  run.start();
  hw::Game& g = run.game();
  // Turn 1 leads to the name "probe_fight_turn1", which start() does not register.
  hw::Battle_SetTurnNumber(g, 1);
  const int logged = rt::files::logged_problem_count();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(run.fight());
    run.frames_until([&] { return run.state() == MENU; }, 10);
    EXPECT_EQ(run.state(), MENU);
    EXPECT_EQ(hw::Battle_GetTurnNumber(g), 1);
    // The expected total is the same in both rounds: the first FIGHT adds one entry and the
    // second, looking for the same class, adds none.
    EXPECT_EQ(rt::files::logged_problem_count(), logged + 1);
    run.frames(40);
  }
}

TEST(FightEnemyShape, act_answers_through_the_hook_and_goes_back_to_the_menu) {
  ProbeFightRun run;
  run.start();
  ASSERT_TRUE(run.act(1));
  // The whole log is compared, so a line written by a turn's timeline or generators would fail
  // this as well.
  EXPECT_EQ(run.probe().log, (std::vector<std::string>{"act 1"}));
  EXPECT_EQ(hw::Battle_GetTurnNumber(run.game()), 0);
}

}  // namespace
}  // namespace test
