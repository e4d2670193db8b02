// Bones made by a turn in a real window: every kind and maker at once, clipped to the board or
// drawn over the soul, tinted by type, with their caps on the bone's ends; and what they do to the
// soul. The resting board's inside runs from x 37 to 603 and y 255 to 385.
#include <cmath>
#include <numbers>

#include "battle/soul_calls.h"
#include "bullets/bone_makers.h"
#include "core/player/health.h"
#include "window_probe_turn.h"

namespace test {
namespace {

class BonesWindow : public ProbeTurnWindowTest {
 protected:
  rt::ClassId cls(const char* name) { return game.classes().find(name); }
  bool shows(Rgb colour, int x, int y, int reach = 3) const {
    return !find(colour, x - reach, y - reach, x + reach + 1, y + reach + 1).empty();
  }
};

// One turn makes a bone through every maker and of every bone class; each shows where its maker
// put it, in its colour.
TEST_F(BonesWindow, a_turn_makes_every_bone_kind_and_each_shows_in_place) {
  enter_battle();
  script().start = [&](hw::Game& g) {
    soul_at(150, 330);
    hw::Battle_MakeBone(g, 110, 290, 30, 0, 0, 0, 0, 45, 0, false);
    hw::Battle_MakeBoneH(g, 200, 270, 40, 0, 0, 1, 0, 0, false);
    hw::Battle_MakeBoneV(g, 250, 320, 40, 0, 0, 2, 0, 0, false);
    hw::Battle_MakeBoneBottom(g, 300, 40, 0, 3, 0, 0, false);
    hw::Battle_MakeBoneTop(g, 340, 40, 0, 0, 0, 0, false);
    hw::Battle_MakeBoneLeft(g, 360, 50, 0, 1, 0, 0, false);
    hw::Battle_MakeBoneRight(g, 270, 50, 0, 2, 0, 0, false);
    hw::Battle_MakeBoneTwoV(g, 450, 320, 0, 25, false);
    hw::Battle_MakeBoneTwoH(g, 400, 300, 0, 150, false);
    hw::Battle_MakeMenuBone(g, 400, 360, 30, 0, 0, 3, 1, 0, 0, false);
    hw::Battle_MakeBoneTwoPoints(g, 500, 270, 560, 300, 0, 0, false);
    hw::Battle_MakeBone(g, 540, 340, 30, 0, 0, 0, 0, 90, 0, false, -1, cls("battle_bullet_bone_hit"));
    hw::Battle_MakeBone(g, 570, 340, 30, 0, 0, 1, 0, 90, 0, false, -1, cls("battle_bullet_bone_shieldable"));
    hw::Battle_MakeBone(g, 590, 340, 30, 0, 0, 2, 0, 90, 0, false, -1, cls("battle_bullet_bone_shieldable"));
  };
  play_turn();
  frames(2);
  screenshot("every_bone");
  EXPECT_EQ(game.count(cls("battle_bullet")), 16);
  EXPECT_TRUE(shows(kWhite, 110, 290)) << "a turned bone";
  EXPECT_TRUE(shows(kCyan, 200, 270)) << "horizontal";
  EXPECT_TRUE(shows(kOrange, 250, 320)) << "vertical";
  EXPECT_TRUE(shows(kLime, 300, 385 - 5 - 20)) << "standing on the bottom";
  EXPECT_TRUE(shows(kWhite, 340, 255 + 5 + 20)) << "hanging from the top";
  EXPECT_TRUE(shows(kCyan, 37 + 5 + 25, 360)) << "from the left edge";
  EXPECT_TRUE(shows(kOrange, 603 - 5 - 25, 270)) << "from the right edge";
  EXPECT_TRUE(shows(kWhite, 450, 270)) << "the upper of a pair";
  EXPECT_TRUE(shows(kWhite, 450, 370)) << "the lower of a pair";
  EXPECT_FALSE(lit(446, 305, 455, 336)) << "the pair's opening";
  EXPECT_TRUE(shows(kWhite, 100, 300)) << "the left of a row pair";
  EXPECT_TRUE(shows(kWhite, 590, 300)) << "the right of a row pair";
  EXPECT_TRUE(shows(kLime, 400, 360)) << "the menu bone";
  EXPECT_TRUE(shows(kWhite, 530, 285)) << "the two-point bone at their midpoint";
  EXPECT_TRUE(shows(kYellow, 540, 340)) << "a yellow bone";
  EXPECT_TRUE(shows(kShieldBlue, 570, 340)) << "a blue shieldable bone";
  EXPECT_TRUE(shows(kShieldPink, 590, 340)) << "a pink shieldable bone";
}

// A bone across the board's left edge shows only inside; one with `out` 1 shows outside too and
// over the soul, where one with `out` 0 is covered by it.
TEST_F(BonesWindow, clipped_bones_stop_at_the_boards_edge_and_out_bones_draw_over_the_soul) {
  enter_battle();
  rt::InstanceId over = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(320, 320);
    hw::Battle_MakeBoneH(g, 40, 290, 80, 0, 0, 1, 0, 0, false);
    hw::Battle_MakeBoneH(g, 40, 350, 80, 0, 0, 1, 1, 0, false);
    over = hw::Battle_MakeBoneH(g, 320, 320, 60, 0, 0, 1, 1, 0, false)->id();
  };
  play_turn();
  frames(2);
  screenshot("bones_clipped_and_out");
  EXPECT_TRUE(shows(kCyan, 60, 290)) << "inside the board";
  EXPECT_FALSE(shows(kCyan, 20, 290)) << "clipped outside";
  EXPECT_TRUE(shows(kCyan, 20, 350)) << "out 1 is not clipped";
  EXPECT_EQ(rgb(320, 320), kCyan) << "drawn over the soul";
  live(over).set_field("out", 0.0);
  frames(2);
  EXPECT_EQ(rgb(320, 320), kRed) << "now under it";
  EXPECT_TRUE(shows(kCyan, 300, 320)) << "and still beside it";
}

// A diagonal bone moving up keeps its caps on its two ends.
TEST_F(BonesWindow, a_diagonal_bone_moving_up_keeps_its_caps_on_its_ends) {
  enter_battle();
  rt::InstanceId bone = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(100, 360);
    bone = hw::Battle_MakeBone(g, 320, 330, 80, 0, -0.5, 0, 0, 45, 0, false)->id();
  };
  play_turn();
  frames(3);
  screenshot("diagonal_bone_up");
  const double h = 40 * std::numbers::sqrt2 / 2;
  const int x = static_cast<int>(std::lround(live(bone).x)), y = static_cast<int>(std::lround(live(bone).y));
  const int d = static_cast<int>(std::lround(h));
  // A cap is 10 px across its bone; the body only 6.
  auto across = [&](int cx, int cy) { return lit_box(cx - 8, cy - 8, cx + 9, cy + 9); };
  for (int sign : {1, -1}) {
    SCOPED_TRACE(sign);
    const Box cap = across(x + sign * d, y - sign * d);
    ASSERT_FALSE(cap.empty()) << "a cap at the end";
    EXPECT_GE(cap.right - cap.left, 8);
    EXPECT_FALSE(lit(x - sign * d - 3, y - sign * d - 3, x - sign * d + 4, y - sign * d + 4)) << "none off the bone";
  }
}

// Across kinds: a white bone hurts, a green one heals, and with the shield up the plain bone
// dings while a yellow one stays silent and harmless.
TEST_F(BonesWindow, bones_hurt_heal_and_meet_the_shield) {
  enter_battle();
  rt::InstanceId bone = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(320, 320, 10);
    hw::Player_SetHp(g, 10);
    bone = hw::Battle_MakeBoneV(g, 320, 320, 40, 0, 0, 0, 0, 0, false)->id();
  };
  play_turn();
  frame();
  EXPECT_EQ(hw::Player_GetHp(game), 10 - hw::Battle_GetDamage(game));
  live(bone).set_field("type", 3.0);
  frames(20);
  EXPECT_GT(hw::Player_GetHp(game), 10) << "healed on every frame once the invincibility ran out";
  live(bone).x = 500;
  frames(20);  // the heals arrive
  const double healed = hw::Player_GetHp(game);
  game.global.shielding = true;
  live(bone).set_field("type", 0.0);
  live(bone).x = 320;
  frames(3);
  game.destroy(live(bone));
  hw::Battle_MakeBoneV(game, 320, 320, 40, 0, 0, 0, 0, 0, false, -1, cls("battle_bullet_bone_hit"));
  frames(3);
  EXPECT_EQ(hw::Player_GetHp(game), healed) << "the shield stops them both";
  game.global.shielding = false;
  frames(1);
  EXPECT_LT(hw::Player_GetHp(game), healed) << "and without it the yellow bone hurts";
}

}  // namespace
}  // namespace test
