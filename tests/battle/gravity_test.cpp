// The blue souls: falling and jumping, slams with their impact, a turned board, and platforms.
#include "battle/soul/blue_soul_control.h"
#include "battle/soul/gravity_souls.h"
#include "bullets/battle_platform.h"
#include "core/view/camera.h"
#include "soul_rig.h"

namespace test {
namespace {

constexpr double kRestY = 385 - kHalf;  // standing on the board's bottom

class Gravity : public SoulGame {
 protected:
  // The cast throws std::bad_cast unless the current soul is a gravity one, so the tests that
  // start with battle_soul_red call BlueSoulControl before they come here.
  hw::battle_soul_gravity& blue() { return dynamic_cast<hw::battle_soul_gravity&>(soul()); }
  // Frames until the soul stands again, at least one, at most `limit`.
  int until_standing(int limit = 120) {
    // One frame runs before the state is looked at; a soul that was already standing would
    // otherwise end the wait at once with its old state.
    frames(1);
    return 1 + frames_until([this] { return blue().jump_state == hw::JUMP_STATE::STANDING; }, limit);
  }
};

// The figures follow from a start speed of 4.8 and a gravity of 0.15 a frame: 4.8 / 0.15 = 32
// frames, and 4.8 + 4.65 + ... + 0.15 = 0.15 * 528 = 79.2 px. `move` is the speed along the fall,
// so it is negative while the soul rises.
TEST_F(Gravity, a_held_jump_rises_79_2_px_in_32_frames_and_a_release_cuts_it_to_1_px_a_frame) {
  turn_with("battle_soul_blue", 320, 370);
  until_standing();
  frames(2);
  EXPECT_EQ(blue().on_board, 1);
  EXPECT_EQ(blue().move, 1) << "pressing onto the outline";
  EXPECT_NEAR(soul().y, kRestY, 1e-9);

  hold(rt::key::Up);
  frames(1);
  EXPECT_DOUBLE_EQ(blue().move, -4.8);
  double top = soul().y;
  int rising = 0;
  // Forty frames reach past the top, so a count of 32 shows where the rise ended and not where the
  // loop did.
  for (int i = 0; i < 40; ++i) {
    frames(1);
    if (blue().jump_state == hw::JUMP_STATE::RISING) ++rising;
    top = std::min(top, soul().y);
  }
  EXPECT_EQ(rising, 32) << "it rises in each of the 32 frames after the jump";
  EXPECT_NEAR(top, kRestY - 79.2, 1e-6);
  release(rt::key::Up);
  until_standing();

  // After six held frames the speed is still about -4.05, well beyond the -1 that a release
  // leaves, so the cut can be seen.
  hold_for({rt::key::Up}, 6);
  frames(1);
  EXPECT_NEAR(blue().move, -1 + 0.15, 1e-9) << "cut short, then gravity";
}

// A slam of 15 px a frame at the bottom, 65 px away: one thud, one shake, and the landing damage.
TEST_F(Gravity, a_slam_lands_once_with_a_shake_and_takes_hp_or_kr_only_with_landing_damage) {
  struct Row {
    bool damage;
    double hp, kr, want_hp, want_kr;
  };
  // Landing takes 1 HP from 5; at 1 HP it takes 1 KR instead, and with no KR either it takes
  // nothing, so a landing does not kill.
  const Row rows[] = {{true, 5, 0, 4, 0}, {true, 1, 3, 1, 2}, {true, 1, 0, 1, 0}, {false, 5, 0, 5, 0}, {false, 1, 3, 1, 3}};
  turn_with("battle_soul_red");
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    make_soul("battle_soul_red", 320, 320);
    hw::Player_SetHp(*game, row.hp);
    hw::Player_SetKR(*game, row.kr);
    const int thuds = played("snd_impact");
    hw::BlueSoulControl(*game, 270, 15);
    // Set once the slam has made blue() valid, but before the first frame runs, so that the
    // landing finds it.
    blue().impact_damage = row.damage;
    // A shake left over from the row before would satisfy the check below.
    game->first<hw::camera>()->shake_x = 0;
    ASSERT_LT(until_standing(), 10);
    EXPECT_EQ(played("snd_impact"), thuds + 1);
    EXPECT_GT(game->first<hw::camera>()->shake_x, 0);
    frames(5);
    EXPECT_EQ(played("snd_impact"), thuds + 1) << "one slam, one impact";
    EXPECT_EQ(hw::Player_GetHp(*game), row.want_hp);
    EXPECT_EQ(hw::Player_GetKR(*game), row.want_kr);
  }
}

// The probe beyond the right edge stands 1 px out like the others: on a turned board the soul
// falling right lands on the slanted side, stays there and can jump off it.
TEST_F(Gravity, on_a_turned_board_the_soul_stands_on_the_right_side_and_jumps) {
  turn_with("battle_soul_red");
  for (double angle : {10.0, 135.0}) {
    SCOPED_TRACE(angle);
    make_soul("battle_soul_red", 320, 320);
    board().set_field("angle", angle);
    frames(1);
    hw::BlueSoulControl(*game, 0, 10);
    ASSERT_LT(until_standing(), 120);
    for (int i = 0; i < 10; ++i) {
      frames(1);
      EXPECT_EQ(blue().jump_state, hw::JUMP_STATE::STANDING) << "frame " << i;
    }
    EXPECT_EQ(blue().on_board, 1);
    // The jump key is the one against the fall: Left for a soul falling right, as Up is for one
    // falling down.
    hold(rt::key::Left);
    frames(2);
    EXPECT_EQ(blue().jump_state, hw::JUMP_STATE::RISING);
    EXPECT_LT(blue().move, 0);
    release(rt::key::Left);
  }
}

// Level platforms hold a soul falling down, not one falling sideways; 360 lies level like 0.
TEST_F(Gravity, platforms_hold_a_fall_across_them_and_let_a_parallel_one_through) {
  struct Row {
    double dir, angle;
    bool lands;
  };
  const Row rows[] = {{270, 0, true}, {270, 360, true}, {270, 30, true}, {0, 0, false}, {0, 360, false}, {0, 90, true}};
  turn_with("battle_soul_red");
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    // One step along the fall, with y growing downwards: the soul starts 20 px short of the
    // platform's centre, at (320, 300) for 270 and at (300, 320) for 0.
    const double sx = row.dir == 0 ? 1 : 0, sy = row.dir == 270 ? 1 : 0;
    make_soul("battle_soul_red", 320 - 20 * sx, 320 - 20 * sy);
    hw::battle_platform* plat = hw::Battle_MakePlatform(*game, 320, 320, {.angle = row.angle});
    hw::BlueSoulControl(*game, row.dir, 1);
    frames(30);
    EXPECT_EQ(blue().on_platform == 1, row.lands);
    game->destroy(*plat);
  }
}

TEST_F(Gravity, a_sticky_platform_carries_the_soul_standing_on_it_and_a_plain_one_does_not) {
  turn_with("battle_soul_blue", 320, 300);
  for (bool sticky : {true, false}) {
    SCOPED_TRACE(sticky);
    soul().x = 320;
    soul().y = 300;
    hw::battle_platform* plat = hw::Battle_MakePlatform(*game, 320, 330, {.sticky = sticky});
    ASSERT_LT(until_standing(), 60);
    // Rules out a soul that missed the platform and stands on the board's bottom instead.
    ASSERT_EQ(blue().on_platform, 1);
    plat->set_hspeed(0.5);
    // The first moving frame is left out; the four measured ones then make 4 * 0.5 = 2 px.
    frames(1);
    const double x = soul().x;
    frames(4);
    EXPECT_NEAR(soul().x - x, sticky ? 2 : 0, 1e-9);
    game->destroy(*plat);
    frames(1);
  }
}

TEST_F(Gravity, a_platform_rising_into_the_soul_lifts_it_and_one_below_is_passed_on_the_way_up) {
  turn_with("battle_soul_blue", 320, 300);
  // Not sticky, so the lift comes from the platform pushing into the soul and not from being
  // carried.
  hw::battle_platform* plat = hw::Battle_MakePlatform(*game, 320, 330, {.sticky = false});
  until_standing();
  const double y = soul().y;
  plat->set_vspeed(-2);
  frames(10);
  // Ten frames at 2 px make 20; the tolerance lets the soul lag one frame's step behind.
  EXPECT_NEAR(soul().y, y - 20, 2.01) << "lifted along";
  game->destroy(*plat);
  until_standing();

  hw::Battle_MakePlatform(*game, 320, kRestY - 30);
  hold(rt::key::Up);
  // The eleven steps after the jump frame alone make 11 * 4.8 - 55 * 0.15 = 44.55 px, past the
  // platform's 30 and the 40 asked for below.
  frames(12);
  EXPECT_LT(soul().y, kRestY - 40) << "rose through it";
  EXPECT_EQ(blue().on_platform, 0);
  release(rt::key::Up);
}

TEST_F(Gravity, a_bouncing_platform_turns_back_at_the_outline_and_platforms_end_with_the_turn) {
  turn_with("battle_soul_red");
  hw::battle_platform* near = hw::Battle_MakePlatform(*game, 570, 320, {.hspeed = 1, .bounce = true});
  // The same platform far from the outline is the control: it must keep its direction over the
  // same frames.
  hw::battle_platform* far = hw::Battle_MakePlatform(*game, 320, 320, {.hspeed = 1, .bounce = true});
  frames(15);
  EXPECT_LT(near->hspeed(), 0) << "its right probe left the board";
  EXPECT_GT(far->hspeed(), 0);
  hw::Battle_SetState(*game, hw::BATTLE_STATE::BOARD_RESET);
  frames(1);
  EXPECT_EQ(count("battle_platform"), 0);
  // A class that is not a platform is refused with nullptr.
  EXPECT_EQ(hw::Battle_MakePlatform(*game, 0, 0, {.object = game->classes().find("battle_bullet")}), nullptr);
}

}  // namespace
}  // namespace test
