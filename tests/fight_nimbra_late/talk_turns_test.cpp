// The talk turns: one second in a small box, the bubble, and what turn 12 ends.
#include <gtest/gtest.h>

#include "battle/enemy_slot_fields.h"
#include "battle/menu_ops.h"
#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

// Enters turns 12 to 15 directly and checks the battle state around their ends. Turn 12 is
// compared before and after finish_turn, since its effects on the theme and on sparing come with
// its end. The refusal test goes on from there through the menu.
TEST(NimbraTalkTurns, Turn12StopsTheSilentThemeAndLetsNimbraBeSpared) {
  LateRun run;
  run.enter_turn(12);
  hw::Game& g = run.game();
  // The id is fetched while the turn runs, so the check after it asks about the same sound.
  const auto theme = static_cast<rt::SoundId>(g.global.get_number("_bgm_nimbra", -1));
  ASSERT_TRUE(g.audio().is_sound_playing(theme)) << "the theme still runs, at whatever gain";
  EXPECT_EQ(g.count(g.classes().find("battle_bg")), 0) << "the backdrop went at preparation";
  EXPECT_FALSE(hw::Battle_IsEnemySpareable(g, 1));
  run.finish_turn();
  EXPECT_FALSE(g.audio().is_sound_playing(theme));
  EXPECT_TRUE(hw::Battle_IsEnemySpareable(g, 1));
  EXPECT_EQ(hw::Battle_GetMenuDialog(g), "* Nimbra is sparing you.");
}

TEST(NimbraTalkTurns, SpareFromThirteenIsRefusedAndTheFightGoesOn) {
  LateRun run;
  run.enter_turn(12);
  run.finish_turn();
  hw::Game& g = run.game();
  // finish_turn returns as soon as the turn state is left, which need not be the menu yet.
  run.frames_until([&] { return run.in(hw::BATTLE_STATE::MENU); });
  EXPECT_TRUE(hw::Battle_IsEnemySpareable(g, 1));
  const double turn = hw::Battle_GetTurnNumber(g);
  ASSERT_EQ(turn, 13);
  hw::Battle_SetMenuChoiceButton(g, hw::MENU_BUTTON::MERCY);
  run.press(rt::key::Z);
  run.press(rt::key::Z);  // Spare
  run.frames(2);
  EXPECT_TRUE(run.in(hw::BATTLE_STATE::DIALOG)) << "the red refusal";
  // The state is tested before each press, so no confirm is spent on the reopened menu, where it
  // would choose a button.
  for (int i = 0; i < 100 && !run.in(hw::BATTLE_STATE::MENU); ++i) run.press(rt::key::Z);
  EXPECT_TRUE(run.in(hw::BATTLE_STATE::MENU));
  // A refused Spare does not use up a turn: the number is still 13.
  EXPECT_EQ(hw::Battle_GetTurnNumber(g), turn);
  EXPECT_EQ(run.game().room_name(run.game().room()), "room_battle");
}

TEST(NimbraTalkTurns, EveryTalkTurnIsASmallBoxForOneSecond) {
  for (double n : {12.0, 13.0, 14.0, 15.0}) {
    LateRun run;
    run.enter_turn(n);
    EXPECT_EQ(hw::Battle_GetTurnInfo(run.game(), 0), 60) << "turn " << n;
    // Keys 3 to 6 are the half-sizes up, down, left and right, so the box is 128 by 128.
    for (double key : {3.0, 4.0, 5.0, 6.0}) EXPECT_EQ(hw::Battle_GetTurnInfo(run.game(), key), 64);
    run.finish_turn();
    EXPECT_EQ(run.game().count(run.game().classes().find("battle_bullet")), 0);
  }
}

}  // namespace
}  // namespace test
