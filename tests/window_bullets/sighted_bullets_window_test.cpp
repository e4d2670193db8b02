// Crosshair shots, pellets and warning knives made by a turn in a real window: where they show,
// and that they hurt, heal and ding.
#include "battle/soul_calls.h"
#include "bullets/gun_shot.h"
#include "bullets/knife.h"
#include "bullets/pellet.h"
#include "core/player/health.h"
#include "window_probe_turn.h"

namespace test {
namespace {

class SightedWindow : public ProbeTurnWindowTest {
 protected:
  double hp() { return hw::Player_GetHp(game); }
};

// The strip is 10 px wide, centred on the knife at x 450, and runs through the whole screen over
// the board; the strike takes the enemy's attack once, its invincibility blocks the contact after.
TEST_F(SightedWindow, a_knifes_strip_runs_centred_through_the_screen_and_strikes_once) {
  enter_battle();
  rt::InstanceId knife = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(450, 320, 60);
    knife = hw::Battle_MakeKvKnife(g, 450, 320, rt::kNoone, 0, 0, 10, 20, 10)->id();
  };
  play_turn();
  const double before = hp();
  frames_until([&] { return live<hw::battle_bullet_warning_knife>(knife).warning_time <= 2; });
  EXPECT_TRUE(lit(440, 300, 460, 340)) << "the warning sign";
  EXPECT_FALSE(lit(440, 100, 460, 200)) << "no strip yet";
  frame();
  screenshot("knife_strip");
  for (int y : {60, 200, 300, 450}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(find(kWhite, 430, y, 470, y + 1).left, 445);
    EXPECT_EQ(find(kWhite, 430, y, 470, y + 1).right, 454);
  }
  frame();
  EXPECT_EQ(hp(), before - hw::Battle_GetDamage(game)) << "the strike";
  frames_until([&] { return !game.exists(knife); }, 40);
  EXPECT_FALSE(game.exists(knife)) << "gone after the fade";
  EXPECT_EQ(hp(), before - hw::Battle_GetDamage(game)) << "the contact met the strike's invincibility";
  EXPECT_FALSE(lit(440, 100, 460, 200)) << "the strip is gone";
}

// With no invincibility frames the strike at the frame's start and the contact of that frame's
// step both land, and the contact again on every frame after.
TEST_F(SightedWindow, without_invincibility_the_strike_and_its_frames_contact_both_hurt) {
  enter_battle();
  script().start = [&](hw::Game& g) {
    soul_at(450, 320, 0);
    hw::Battle_MakeKvKnife(g, 450, 320, rt::kNoone, 0, 0, 10, 20, 10);
  };
  play_turn();
  const double before = hp(), damage = hw::Battle_GetDamage(game);
  ASSERT_TRUE(frames_until([&] { return hp() < before; }, 40));
  EXPECT_EQ(hp(), before - 2 * damage);
  frame();
  EXPECT_EQ(hp(), before - 3 * damage);
}

// A shot over the soul hurts once over its two frames; one above the board, cyan for blue, shows
// there: the crosshair is drawn outside the board. The aim copies show only at full opacity.
TEST_F(SightedWindow, crosshairs_show_over_and_outside_the_board_and_a_shot_hurts_once) {
  enter_battle();
  rt::InstanceId over = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(320, 320, 30);
    over = hw::Battle_GunShoot(g, 320, 320)->id();
    hw::Battle_GunShoot(g, 320, 150, 0, 1);
  };
  play_turn();
  auto gun = [&]() -> hw::battle_bullet_gun& { return live<hw::battle_bullet_gun>(over); };
  const double before = hp();
  frames(5);
  EXPECT_LT(gun().image_alpha, 1);
  EXPECT_FALSE(lit(312, 116, 329, 133)) << "no copies while it fades in";
  frames_until([&] { return gun().image_alpha >= 1; });
  frame();
  screenshot("crosshairs");
  EXPECT_FALSE(find(kCyan, 300, 130, 340, 170).empty()) << "the blue crosshair above the board";
  EXPECT_TRUE(lit(312, 116, 329, 133)) << "the copy above, some 26 px up";
  EXPECT_TRUE(lit(300, 335, 340, 360)) << "the copy below the lower crosshair";
  frames_until([&] { return gun().shot; });
  frames(3);
  EXPECT_EQ(hp(), before - hw::Battle_GetDamage(game));
  frames(10);
  EXPECT_TRUE(find(kCyan, 300, 130, 340, 170).empty()) << "both gone";
}

// A white pellet flies through the soul and hurts. A pellet at depth -500 is clipped to the board,
// one at its own depth shows outside it.
TEST_F(SightedWindow, a_pellet_hurts_and_is_clipped_only_at_the_bases_depth) {
  enter_battle();
  script().start = [&](hw::Game& g) {
    soul_at(320, 320, 0);
    hw::Battle_MakeFriendlyPellet(g, 100, 320, 100, 320, 0, 1, 1, 8);
    hw::Battle_MakeFriendlyPellet(g, 200, 200, 200, 200, 3, 1000, 1, 8);                  // outside
    hw::Battle_MakeFriendlyPellet(g, 400, 200, 400, 200, 3, 1000, 1, 8)->depth = -500;  // clipped
  };
  play_turn();
  frames(2);
  screenshot("pellets");
  EXPECT_FALSE(find(kLime, 190, 190, 210, 210).empty()) << "a green pellet above the board";
  EXPECT_TRUE(find(kLime, 390, 190, 410, 210).empty()) << "clipped away above the board";
  const double before = hp();
  frames(40);
  EXPECT_LT(hp(), before) << "the white pellet crossed the soul";
}

// A green strike heals the knife's 4 and each frame on the strip 1 more; with the shield up a shot
// over the soul takes nothing.
TEST_F(SightedWindow, a_green_knife_heals_and_the_shield_stops_a_shot) {
  enter_battle();
  rt::InstanceId knife = rt::kNoone, gun = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(320, 320, 30);
    hw::Player_SetHp(g, 5);
    knife = hw::Battle_MakeKvKnife(g, 320, 320, rt::kNoone, 0, 3, 10, 20, 10, 4)->id();
    gun = hw::Battle_GunShoot(g, 320, 320, 0, 0, 60, 20)->id();
  };
  play_turn();
  frames_until([&] { return live<hw::battle_bullet_warning_knife>(knife).warning_time <= 1; });
  const Box strip = find(kLime, 300, 100, 340, 101);
  EXPECT_EQ(strip.left, 315) << "a lime strip";
  EXPECT_EQ(strip.right, 324);
  frames(40);
  EXPECT_GE(hw::Player_GetHp(game), 5 + 4 + 10) << "the strike, then every frame of contact";
  const double healed = hw::Player_GetHp(game);
  game.global.shielding = true;
  frames_until([&] { return live<hw::battle_bullet_gun>(gun).shot; });
  frames(3);
  EXPECT_EQ(hw::Player_GetHp(game), healed) << "the shot met the shield";
  game.global.shielding = false;
}

}  // namespace
}  // namespace test
