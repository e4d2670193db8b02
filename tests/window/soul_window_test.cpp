// The soul's pictures in a real window: the green shield at angle 0 above the soul, and a
// platform clipped to the board.
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle_window_fixture.h"
#include "bullets/battle_platform.h"

namespace test {
namespace {

class SoulWindowTest : public BattleWindowTest {
 protected:
  // The battle faded in and held in an endless turn.
  void enter_turn() {
    game.room_goto(game.room_find("room_battle"));
    frames(22);
    hw::Battle_SetState(game, hw::BATTLE_STATE::TURN);
    hw::Battle_SetTurnTime(game, -1);
  }
};

bool greenish(Rgb c) { return c[1] > 150 && c[1] > c[0] + 50 && c[1] > c[2] + 50; }

TEST_F(SoulWindowTest, a_shield_at_angle_0_is_drawn_on_the_souls_upper_side) {
  enter_turn();
  hw::Battle_SetSoul(game, game.classes().find("battle_soul_green"));
  hw::soul_of(game)->x = 320;
  hw::soul_of(game)->y = 320;
  frames(3);
  const Box above = lit_box(290, 285, 350, 305);
  EXPECT_TRUE(greenish(rgb(320, 295))) << "the bar 25 px above the soul";
  EXPECT_GE(above.right - above.left, 26);
  EXPECT_FALSE(greenish(rgb(320, 345))) << "nothing below";
  EXPECT_FALSE(greenish(rgb(295, 320))) << "nor at the side";
}

TEST_F(SoulWindowTest, a_platform_across_the_boards_edge_shows_only_inside) {
  enter_turn();
  hw::Battle_MakePlatform(game, 37, 300, {.width = 60});  // spans x 7 to 67 across the left side
  frames(2);
  const Rgb purple = rgb(55, 297);
  EXPECT_GT(purple[0], 150);
  EXPECT_GT(purple[2], 200) << "the sticky platform's edge inside the board";
  EXPECT_EQ(rgb(20, 297), kBlack) << "clipped outside the board";
}

}  // namespace
}  // namespace test
