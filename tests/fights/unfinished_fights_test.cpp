// The Tollan and Draxel! Brom fights, which have no turns yet: their placement, FIGHT back to the
// menu without a turn, the Tollan item swap and the Draxel strips' hue circle.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_bg.h"
#include "battle/battle_states.h"
#include "battle/enemy_slot_fields.h"
#include "battle/player_temps.h"
#include "battle/turn_ops.h"
#include "core/lists/item_list.h"
#include "core/player/player_stats.h"
#include "fights/draxel/enemy.h"
#include "fights/tollan/enemy.h"
#include "runtime/files/files.h"
#include "support/fight_harness.h"

namespace test {
namespace {

using hw::BATTLE_STATE::MENU;

// Encounter numbers; the tests below find the same values in global.battle once the fight runs.
constexpr int kTollan = 1, kDraxel = 6;

// FIGHT dodges, misses and brings the menu back with the turn number unchanged, logged once.
void expect_fight_without_a_turn(FightRun& run) {
  const int logged = rt::files::logged_problem_count();
  for (int round = 0; round < 2; ++round) {
    // A failed ASSERT leaves only this helper, and the test that called it carries on with its
    // next line.
    ASSERT_TRUE(run.fight());
    run.frames_until([&] { return run.state() == MENU; }, 10);
    EXPECT_EQ(run.state(), MENU);
    // The number must be 0 on entry too, as nothing here resets it. Since it stays 0, the second
    // round asks for the same turn again.
    EXPECT_EQ(hw::Battle_GetTurnNumber(run.game()), 0);
    run.frames(30);
  }
  // Two FIGHTs, one new log entry: the second round must not report the problem again.
  EXPECT_EQ(rt::files::logged_problem_count(), logged + 1);
}

TEST(TollanFight, placement_check_and_a_fight_without_a_turn) {
  FightRun run;
  // The items must be in place before the encounter starts, because the swap happens at placement,
  // so the game is booted separately first.
  run.boot();
  hw::Game& g = run.game();
  const rt::Value tollan = static_cast<double>(g.classes().find("item_tollan"));
  const rt::Value quen = static_cast<double>(g.classes().find("item_quen"));
  const rt::Value apple = static_cast<double>(g.classes().find("item_apple"));
  // Three slots that are not neighbours show that the whole list is searched, and the apple in
  // slot 1 that other items are left alone.
  for (int slot : {0, 3, 7}) hw::Item_Set(g, slot, tollan);
  hw::Item_Set(g, 1, apple);
  run.start_encounter(kTollan);
  auto* tollan_enemy = g.first<hw::battle_enemy_tollan>();
  ASSERT_NE(tollan_enemy, nullptr);
  for (int slot : {0, 3, 7}) EXPECT_EQ(hw::Item_Get(g, slot), quen) << slot;
  EXPECT_EQ(hw::Item_Get(g, 1), apple);
  EXPECT_EQ(hw::Battle_GetEnemyName(g, 1), "Tollan");
  EXPECT_EQ(hw::Player_GetLv(g), 20);
  EXPECT_TRUE(tollan_enemy->glass);
  // The drawn parts are compared after one frame, when head and legs have been set from the body
  // and the enemy's y.
  run.frames(1);
  EXPECT_EQ(g.global.battle, 1);
  EXPECT_EQ(tollan_enemy->heady, tollan_enemy->bodyy - 55);
  EXPECT_EQ(tollan_enemy->legy, tollan_enemy->y + 30);
  expect_fight_without_a_turn(run);
  // Two FIGHTs have run by now, so a single hit would have changed the 1.
  EXPECT_EQ(tollan_enemy->_hp, 1) << "every FIGHT misses";
}

TEST(DraxelFight, placement_strips_and_a_fight_without_a_turn) {
  FightRun run;
  run.start_encounter(kDraxel);
  hw::Game& g = run.game();
  auto* draxel = g.first<hw::battle_enemy_draxel>();
  ASSERT_NE(draxel, nullptr);
  EXPECT_EQ(hw::Battle_GetEnemyName(g, 1), "Draxel! Brom");
  EXPECT_EQ(hw::Player_GetLv(g), 1);
  EXPECT_EQ(hw::Battle_GetPlayerTempInv(g), 30);
  // The enemy keeps its strips as instance ids. The cast does not check the class, but a null from
  // find() stays null and is caught by the asserts below.
  auto* top = static_cast<hw::battle_bg*>(g.find(draxel->bgu));
  auto* bottom = static_cast<hw::battle_bg*>(g.find(draxel->bgd));
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->y, 480);
  // Opposite signs at equal size make one strip the vertical mirror of the other.
  EXPECT_EQ(top->image_yscale, -bottom->image_yscale);
  EXPECT_EQ(top->siner, 0);
  EXPECT_GT(top->timer[2], 0) << "the pulse waits 3 frames from placement";
  run.frames(3);
  EXPECT_GT(top->siner, 0);
  EXPECT_GT(bottom->siner, 0);
  EXPECT_EQ(g.global.battle, 6);
  // This tint, taken after the first 3 frames, is the reference for the circle: 100 frames later
  // it must differ, and after 155 more, 255 in all, it must be back.
  const int tint = top->image_blend;
  EXPECT_EQ(bottom->image_blend, tint);
  run.frames(100);
  EXPECT_NE(top->image_blend, tint);
  run.frames(155);
  EXPECT_EQ(top->image_blend, tint) << "a full hue circle every 255 frames";
  expect_fight_without_a_turn(run);
}

TEST(DraxelFight, the_strip_tint_runs_the_hue_circle_with_red_in_the_low_byte) {
  // A third of the circle is 255 / 3 = 85 steps, so 0, 85 and 170 land on pure red, green and
  // blue, with red in the low byte and blue in the high one.
  EXPECT_EQ(hw::draxel_strip_tint(0), 0x0000FF);
  EXPECT_EQ(hw::draxel_strip_tint(85), 0x00FF00);
  EXPECT_EQ(hw::draxel_strip_tint(170), 0xFF0000);
  // The counter may run past 255 without being wrapped first: 1 and 256 give the same tint.
  for (double c : {1.0, 42.0, 200.0}) EXPECT_EQ(hw::draxel_strip_tint(c), hw::draxel_strip_tint(c + 255)) << c;
}

}  // namespace
}  // namespace test
