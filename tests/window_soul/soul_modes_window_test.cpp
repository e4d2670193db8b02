// Every soul mode played with real key events in a turn in a real window: where the soul's
// picture goes, what its shots and shields do, and how the blue soul falls, jumps, stands on a
// platform and is slammed. The resting board's inside runs from x 37 to 603 and y 255 to 385.
#include "battle/soul/blue_soul_control.h"
#include "battle/soul/gravity_souls.h"
#include "battle/soul_calls.h"
#include "bullets/battle_bullet.h"
#include "bullets/battle_platform.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/view/camera.h"
#include "window_bullets/window_probe_turn.h"

namespace test {
namespace {

constexpr double kHalf = 8, kRestY = 385 - kHalf;  // the soul's picture is 16 px square

class SoulModesWindow : public ProbeTurnWindowTest {
 protected:
  // The soul of `cls` at the board's centre in a turn that makes nothing else; speed 2.
  void play_soul(const char* cls) {
    enter_battle();
    hw::Player_SetSpd(game, 2);
    script().start = [this, cls](hw::Game&) { soul_at(320, 320, 30, cls); };
    play_turn();
    frames(25);  // past the new soul's appearance
  }
  // The centre of what is lit inside the board, where nothing but the soul is.
  rt::Point picture_centre() const {
    const Box b = lit_box(40, 258, 600, 383);
    return {(b.left + b.right + 1) / 2.0, (b.top + b.bottom + 1) / 2.0};
  }
};

// Red goes where the arrows point, aqua (also with yellow's aim) the other way; the picture
// follows the soul.
TEST_F(SoulModesWindow, red_moves_with_the_arrows_and_the_aqua_modes_against_them) {
  struct Row {
    const char* cls;
    double want_dx;
  };
  const Row rows[] = {{"battle_soul_red", 20}, {"battle_soul_aqua", -20}, {"battle_soul_yellow_aqua", -20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cls);
    play_soul(row.cls);
    ASSERT_NEAR(picture_centre().x, 320, 1);
    hold_keys({SDLK_RIGHT}, 10);
    EXPECT_NEAR(soul().x, 320 + row.want_dx, 2);
    EXPECT_NEAR(picture_centre().x, soul().x, 1.5);
    screenshot(std::string(row.cls));
    hw::Battle_EndTurn(game);
    frames(30);
  }
}

// Orange keeps going once the key is let go, until the board's edge stops it.
TEST_F(SoulModesWindow, orange_keeps_moving_after_a_tap_until_the_edge) {
  play_soul("battle_soul_orange");
  tap(SDLK_UP);
  const double after_tap = soul().y;
  frames(10);
  EXPECT_LT(soul().y, after_tap - 10) << "still rising with no key down";
  frames(60);
  EXPECT_NEAR(soul().y, 255 + kHalf, 1) << "held at the top edge";
  EXPECT_NEAR(picture_centre().y, soul().y, 1.5);
  screenshot("battle_soul_orange");
}

// Yellow shoots upward on confirm; its shot takes a yellow bullet above it away.
TEST_F(SoulModesWindow, yellow_shoots_and_its_shot_removes_a_yellow_bullet) {
  play_soul("battle_soul_yellow");
  const rt::InstanceId target = make_bullet("battle_bullet_hit", 320, 270, 0)->id();
  frames(2);
  EXPECT_TRUE(lit(310, 262, 330, 278)) << "the yellow bullet";
  tap(SDLK_z);
  EXPECT_GE(game.count(game.classes().find("battle_soul_yellow_bullet")), 1);
  frames(3);
  screenshot("battle_soul_yellow");
  for (int i = 0; i < 30 && game.exists(target); ++i) frame();
  EXPECT_FALSE(game.exists(target)) << "met by the shot";
  EXPECT_FALSE(lit(310, 262, 330, 278)) << "and gone from the screen";
}

// Green stays put and turns its shield with the arrows; turned left it stops a blue shieldable
// bullet coming from the left, which would hurt it from the other side.
TEST_F(SoulModesWindow, green_turns_its_shield_and_the_shield_stops_a_bullet_from_that_side) {
  play_soul("battle_soul_green");
  const double hp = hw::Player_GetHp(game);
  hold_keys({SDLK_LEFT}, 12);
  EXPECT_NEAR(soul().x, 320, 1e-9) << "the green soul does not move";
  frames(2);
  screenshot("battle_soul_green");
  auto greenish = [](Rgb c) { return c[1] > 150 && c[1] > c[0] + 50 && c[1] > c[2] + 50; };
  EXPECT_FALSE(box_where(285, 300, 305, 340, greenish).empty()) << "the shield on the left";
  EXPECT_TRUE(box_where(300, 285, 340, 305, greenish).empty()) << "no longer above";
  rt::Instance* from_left = make_bullet("battle_bullet_shieldable", 150, 320, 1);
  from_left->set_hspeed(4);
  const rt::InstanceId id = from_left->id();
  for (int i = 0; i < 60 && game.exists(id); ++i) frame();
  EXPECT_FALSE(game.exists(id)) << "blocked";
  EXPECT_EQ(hw::Player_GetHp(game), hp);
}

// Blue falls onto the board's bottom, jumps with Up, stands on a platform, and a slam throws it
// against the top with a shake and, with landing damage on, 1 HP.
TEST_F(SoulModesWindow, blue_falls_jumps_stands_on_a_platform_and_is_slammed) {
  play_soul("battle_soul_blue");
  auto& blue = dynamic_cast<hw::battle_soul_gravity&>(soul());
  frames(40);
  ASSERT_NEAR(soul().y, kRestY, 1e-6) << "fallen onto the bottom";
  EXPECT_NEAR(picture_centre().y, kRestY, 1.5);
  key_event(SDLK_UP, true);
  frames(20);
  EXPECT_LT(soul().y, kRestY - 40) << "jumping";
  screenshot("battle_soul_blue_jump");
  key_event(SDLK_UP, false);
  frames(60);
  EXPECT_NEAR(soul().y, kRestY, 1e-6);

  hw::Battle_MakePlatform(game, 320, 330, {.width = 60});
  soul().y = 300;
  frames(40);
  EXPECT_EQ(blue.on_platform, 1);
  EXPECT_LT(soul().y, 330) << "standing on the platform";
  screenshot("battle_soul_blue_platform");

  game.first<hw::camera>()->shake_x = 0;
  const double hp = hw::Player_GetHp(game);
  hw::BlueSoulControl(game, 90, 15);
  blue.impact_damage = true;
  frames(15);
  EXPECT_NEAR(soul().y, 255 + kHalf, 1e-6) << "slammed against the top";
  EXPECT_GT(game.first<hw::camera>()->shake_x, 0) << "with a shake";
  EXPECT_EQ(hw::Player_GetHp(game), hp - 1) << "and the landing's damage";
  screenshot("battle_soul_blue_slam");
}

}  // namespace
}  // namespace test
