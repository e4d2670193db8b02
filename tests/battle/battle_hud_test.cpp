// The battle HUD's rules and the HP animation: karma drain per difficulty, the shield's energy
// on Hard (also over frames that are not drawn), the bar layout, and heals over 13 frames that
// leave damage taken meanwhile and add up when two arrive at once.
#include <cmath>

#include "battle/hud/hud_layout.h"
#include "battle/hud/shield_rule.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "menu_rig.h"

namespace test {
namespace {

class BattleHud : public MenuGame {
 protected:
  void SetUp() override {
    start_menu();
    hw::Player_SetHpMax(*game, 20);
    hw::Player_SetHp(*game, 12);
  }
  double hp() { return hw::Player_GetHp(*game); }
  // Frames until KR drops by one.
  int frames_per_karma_point() {
    const double kr = hw::Player_GetKR(*game);
    return frames_until([&] { return hw::Player_GetKR(*game) < kr; }, 200);
  }
};

TEST_F(BattleHud, karma_drains_one_point_per_interval_of_the_difficulty) {
  ASSERT_EQ(count("battle_ui"), 1);
  for (const auto& [mode, interval] : {std::pair{0.0, 30}, {1.0, 45}, {2.0, 15}}) {
    game->global.mode = mode;
    hw::Player_SetKR(*game, 5);
    frames_per_karma_point();  // the interval set before this mode
    EXPECT_EQ(frames_per_karma_point(), interval) << mode;
  }
  hw::Player_SetKR(*game, 1);
  frames(40);
  EXPECT_EQ(hw::Player_GetKR(*game), 0);
}

TEST_F(BattleHud, the_shield_on_hard_empties_in_40_and_refills_in_120_drawn_or_not) {
  game->global.mode = 2;
  game->global.shield = game->global.shield_useable = true;
  game->global.shieldval = hw::kShieldFull;
  game->set_draw_events(false);  // the rule runs in the step
  hold(rt::key::C);
  EXPECT_EQ(frames_until([&] { return game->global.shieldval == 0; }), 40);
  EXPECT_FALSE(game->global.shielding);
  frames(3);  // held at 0: neither drain nor refill
  EXPECT_EQ(game->global.shieldval, 0);
  release(rt::key::C);
  game->set_draw_events(true);
  EXPECT_EQ(frames_until([&] { return game->global.shieldval == hw::kShieldFull; }), 120);
}

TEST_F(BattleHud, raising_the_shield_marks_shielding_only_while_it_may_be_raised) {
  game->global.shield = true;
  game->global.shieldval = hw::kShieldFull;
  hold(rt::key::C);
  frames(1);
  EXPECT_FALSE(game->global.shielding);
  game->global.shield_useable = true;
  frames(1);
  EXPECT_TRUE(game->global.shielding);
  EXPECT_EQ(game->global.shieldval, hw::kShieldFull - 2);
}

TEST(HudLayout, bars_follow_hp_max_or_the_lock_and_a_zero_max_draws_nothing) {
  const hw::HudLayout normal = hw::hud_layout({.hp = 12, .hp_max = 20, .kr = 5, .shieldval = 60});
  EXPECT_EQ(normal.back, 25);
  EXPECT_EQ(normal.hp, 15);
  EXPECT_EQ(normal.kr, 6.25);
  EXPECT_EQ(normal.text_x, 25 + 14);
  EXPECT_EQ(normal.shield, 12.5);
  const hw::HudLayout locked = hw::hud_layout({.hp = 12, .hp_max = 20, .kr = 5, .hp_bar_lock = 40});
  EXPECT_EQ(locked.back, 50);
  EXPECT_EQ(locked.hp, 30);
  EXPECT_EQ(locked.kr, 12.5);
  const hw::HudLayout empty = hw::hud_layout({.hp = 12, .hp_max = 0, .kr = 5, .hp_bar_lock = 40});
  EXPECT_EQ(empty.hp, 0);
  EXPECT_EQ(empty.kr, 0);
}

TEST_F(BattleHud, a_heal_runs_in_whole_points_over_ten_frames_and_ends_after_thirteen) {
  hw::Player_SetHp(*game, 5);
  hw::Player_Heal(*game, 10);
  std::vector<double> seen;
  for (int i = 0; i < 13; ++i) {
    frames(1);
    seen.push_back(hp());
  }
  EXPECT_EQ(seen.back(), 15);
  for (double v : seen) EXPECT_EQ(v, std::nearbyint(v));
  EXPECT_LT(seen[3], 15);
  EXPECT_EQ(count("hp_anim"), 0);
}

TEST_F(BattleHud, damage_during_a_heal_stays_and_two_heals_add_up) {
  hw::Player_SetHp(*game, 5);
  hw::Player_Heal(*game, 10);
  frames(4);
  hw::Player_Hurt(*game, 3);
  frames(13);
  EXPECT_EQ(hp(), 12);
  hw::Player_SetHp(*game, 4);
  hw::Player_Heal(*game, 3);
  hw::Player_Heal(*game, 5);
  frames(13);
  EXPECT_EQ(hp(), 12);
  hw::Player_Heal(*game, 50);  // stops at HP max
  frames(13);
  EXPECT_EQ(hp(), 20);
}

}  // namespace
}  // namespace test
