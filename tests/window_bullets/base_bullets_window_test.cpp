// Plain bullets and the small kinds in a real window: the base and its blockable and yellow kinds
// are clipped to the board and tinted by type; the ring wave and the spinners show outside it.
#include "bullets/small_bullets.h"
#include "window_probe_turn.h"

namespace test {
namespace {

using BaseBulletsWindow = ProbeTurnWindowTest;

TEST_F(BaseBulletsWindow, base_bullets_are_tinted_by_type_and_clipped_and_the_small_kinds_show_outside) {
  enter_battle();
  script().start = [&](hw::Game& g) {
    soul_at(320, 360);
    struct Placed {
      const char* cls;
      double x, type;
    };
    const Placed row[] = {{"battle_bullet", 100, 0}, {"battle_bullet", 160, 1}, {"battle_bullet", 220, 2},
                          {"battle_bullet", 280, 3}, {"battle_bullet_shieldable", 400, 1},
                          {"battle_bullet_shieldable", 460, 2}, {"battle_bullet_hit", 520, 0}};
    for (const Placed& p : row) make_bullet(p.cls, p.x, 290, p.type, 3);
    make_bullet("battle_bullet", 37, 330, 0, 3);  // across the board's left edge
    make_bullet("battle_bullet", 320, 150, 1, 3);  // above the board: not drawn
    make_bullet("battle_bullet", 560, 350, 0, 3)->depth = -700;  // into the surface after the board showed it
    hw::Battle_MakeWave(g, 150, 120, 3, 0, 2);
    // At its own quarter scale our 8-px spinner is a speck; a creator may scale it up.
    rt::Instance* spinner = g.create(g.classes().find("battle_bullet_jn"), 500, 150);
    spinner->image_xscale = spinner->image_yscale = 2;
  };
  play_turn();
  frames(2);
  screenshot("base_bullets");
  EXPECT_EQ(rgb(100, 290), kWhite);
  EXPECT_EQ(rgb(160, 290), kCyan);
  EXPECT_EQ(rgb(220, 290), kOrange);
  EXPECT_EQ(rgb(280, 290), kLime);
  EXPECT_EQ(rgb(400, 290), kShieldBlue);
  EXPECT_EQ(rgb(460, 290), kShieldPink);
  EXPECT_EQ(rgb(520, 290), kYellow);
  EXPECT_EQ(rgb(45, 330), kWhite) << "inside the board";
  EXPECT_EQ(rgb(28, 330), kBlack) << "clipped outside";
  EXPECT_FALSE(lit(305, 135, 336, 166)) << "a plain bullet above the board is not seen";
  EXPECT_FALSE(lit(545, 335, 576, 366)) << "nor one drawn in front of the board";
  EXPECT_FALSE(find(kLime, 130, 100, 170, 140).empty()) << "the green wave above the board";
  EXPECT_TRUE(lit(490, 100, 511, 160)) << "the spinner above the board";
}

}  // namespace
}  // namespace test
