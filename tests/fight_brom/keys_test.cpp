// The two keys of the fight: C skips the intro to the attacks' first frame with the music, Space
// heals fully except in Hard mode.
#include "core/player/player_stats.h"
#include "tests/fight_brom/brom_rig.h"

namespace test {

constexpr double kSkipSeconds = 1519.0 / 60;

// The enemy steps before the turn: the press sets the clock and `timer` 1499 in the enemy's step,
// and the turn's step of the same frame fires frame 1500. A press is one frame down, one up.
TEST_F(BromFight, c_at_frame_10_moves_music_and_clock_to_the_attacks_and_frame_1500_fires_next) {
  to_frame(10);
  ASSERT_EQ(timer(), 10);
  run.press(kC);
  EXPECT_EQ(enemy()->heal.hint, 0);
  EXPECT_EQ(bubbles(), 0) << "the intro bubble is gone";
  EXPECT_EQ(timer(), 1501);
  EXPECT_DOUBLE_EQ(enemy()->music.audio, kSkipSeconds + 1.0 / 60);
  for (int k = 2; k < 6; ++k) {
    run.frames(1);
    EXPECT_NEAR(enemy()->music.audio, kSkipSeconds + k / 60.0, 1e-9);
    EXPECT_NEAR(track(), enemy()->music.audio, 0.02);
  }
  EXPECT_EQ(timer(), 1505);
}

TEST_F(BromFight, c_during_preparation_starts_the_turn_at_frame_1500_and_c_from_1500_does_nothing) {
  ASSERT_EQ(timer(), -1);
  run.press(kC);
  EXPECT_EQ(timer(), 1499) << "still preparing";
  to_frame(1500, 200);
  EXPECT_EQ(timer(), 1500) << "the first turn step fired frame 1500";
  const double audio = enemy()->music.audio;
  run.press(kC);
  EXPECT_EQ(timer(), 1502);
  EXPECT_NEAR(enemy()->music.audio, audio + 2.0 / 60, 1e-9) << "no skip from frame 1500 on";
}

struct HealCase {
  double mode;
  bool heals;
};

class BromHeal : public BromFight, public ::testing::WithParamInterface<HealCase> {};

TEST_P(BromHeal, space_heals_fully_clears_karma_and_counts_except_in_hard) {
  game().global.mode = GetParam().mode;
  hw::Player_SetHp(game(), 5);
  hw::Player_SetKR(game(), 3);
  run.press(kSpace);
  run.frames(12);  // the heal's HP animation
  const auto& heal = enemy()->heal;
  if (!GetParam().heals) {
    EXPECT_EQ(hw::Player_GetHp(game()), 5);
    EXPECT_EQ(heal.item_used, 0);
    EXPECT_GT(heal.hint, 0);
    return;
  }
  EXPECT_EQ(hw::Player_GetHp(game()), hw::Player_GetHpMax(game()));
  EXPECT_EQ(hw::Player_GetKR(game()), 0);
  EXPECT_EQ(heal.item_used, 1);
  EXPECT_EQ(heal.hint, 0) << "the start hint is gone for good";
  EXPECT_GT(heal.item_used_hint, 0);
  run.frames(60);
  EXPECT_EQ(heal.item_used_hint, 0) << "the count shows for 60 frames";
  run.press(kSpace);
  EXPECT_EQ(heal.item_used, 2);
  EXPECT_GT(heal.item_used_hint, 50) << "each heal shows the count anew";
}

INSTANTIATE_TEST_SUITE_P(Modes, BromHeal,
                         ::testing::Values(HealCase{0, true}, HealCase{1, true}, HealCase{2, false}));

TEST_F(BromFight, space_heals_during_the_closing_speech) {
  jump_to(10480);
  run.frames(3);
  ASSERT_GT(bubbles(), 0);
  hw::Player_SetHp(game(), 1);
  run.press(kSpace);
  run.frames(12);
  EXPECT_EQ(hw::Player_GetHp(game()), hw::Player_GetHpMax(game()));
  EXPECT_EQ(enemy()->heal.item_used, 1);
}

}  // namespace test
