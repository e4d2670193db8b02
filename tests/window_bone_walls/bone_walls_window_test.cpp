// The bone attacks in a real window battle: the warning box and circle clipped to the board, a
// ring's rays inside it and none once shrunk, and every wall, both rings and the cube made by a
// turn and on show.
#include <functional>
#include <utility>

#include "battle/battle_states.h"
#include "battle/battle_turn.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_cube.h"
#include "bullets/bone_rings.h"
#include "bullets/bone_walls.h"
#include "bullets/round_bone.h"
#include "window/battle_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kYellow{255, 255, 0};

// A turn that makes its attacks in its first step, as the fights' turns do.
struct MakerTurn : hw::battle_turn {
  std::function<void()> make;
  void on_step() override {
    if (make) std::exchange(make, nullptr)();
  }
};

class BoneWallsWindowTest : public BattleWindowTest {
 protected:
  BoneWallsWindowTest() { game.classes().add<MakerTurn, hw::battle_turn>("window_maker_turn"); }
  // Runs `make` from a turn's step in the next frame.
  void from_turn(std::function<void()> make) { game.create<MakerTurn>()->make = std::move(make); }
  // The battle in an endless turn, the red soul at the board's centre, its flash of change over.
  void SetUp() override {
    game.room_goto(game.room_find("room_battle"));
    frames(21);
    hw::Battle_SetState(game, hw::BATTLE_STATE::TURN);
    hw::Battle_SetTurnTime(game, -1);
    hw::Battle_SetSoul(game, game.classes().find("battle_soul_red"));
    hw::soul_of(game)->x = 320;
    hw::soul_of(game)->y = 320;
    frames(30);
  }
  bool half_red(int x, int y) {
    const Rgb c = rgb(x, y);
    return c[0] >= 120 && c[0] <= 135 && c[1] == 0 && c[2] == 0;
  }
};

// The board's interior ends at x 602; its frame follows, and the scene beyond it.
TEST_F(BoneWallsWindowTest, a_box_shows_half_filled_and_outlined_only_inside_the_board) {
  auto* box = game.create<hw::bone_box>();
  box->x1 = 560, box->y1 = 300, box->x2 = 700, box->y2 = 340;
  box->duration = 100;
  frame();
  EXPECT_TRUE(half_red(580, 320)) << "filled at alpha 0.5";
  EXPECT_EQ(rgb(560, 320), kRed) << "the outline at full alpha";
  EXPECT_EQ(rgb(580, 300), kRed);
  EXPECT_EQ(rgb(602, 320)[1], 0) << "inside to the last pixel";
  EXPECT_FALSE(half_red(620, 320) || rgb(620, 320) == kRed) << "clipped at the board's edge";
  frames(5);
  EXPECT_EQ(rgb(560, 320), kYellow) << "yellow after five frames";
}

TEST_F(BoneWallsWindowTest, the_warning_circle_rings_the_boards_centre) {
  auto* circle = game.create<hw::bone_box_round>();
  circle->gap = 50;
  circle->duration = 100;
  frame();
  EXPECT_FALSE(find(kRed, 365, 315, 376, 326).empty()) << "on the right of the circle";
  EXPECT_FALSE(find(kRed, 315, 265, 326, 276).empty()) << "at its top";
  EXPECT_TRUE(find(kRed, 335, 300, 360, 340).empty()) << "hollow";
}

// One still ray pointing left from (450, 320) to (370, 320).
TEST_F(BoneWallsWindowTest, a_rings_ray_is_drawn_inside_the_board_and_a_shrunk_one_not_at_all) {
  hw::oRoundBone* ring = hw::Battle_MakeBoneWallRound_Rotate(game, -1.5, 80, 0, 0, -1, false, false);
  ring->_bones_num = 1;
  frames(2);
  ring->_bones_enabled = 0;
  frame();
  EXPECT_EQ(rgb(410, 320), kWhite);
  EXPECT_EQ(rgb(372, 320), kWhite) << "the tip";
  EXPECT_EQ(rgb(448, 320), kWhite) << "the base";
  EXPECT_FALSE(lit(460, 300, 470, 340)) << "nothing beyond the base";
  ring->_bones_enabled = 1;
  ring->_bones_length = 0;
  frame();

  EXPECT_FALSE(lit(340, 260, 600, 380)) << "a shrunk ring shows nothing";
}

// A bottom wall in place, a turning ring round the centre and the cube above the board, its edges
// unclipped.
TEST_F(BoneWallsWindowTest, a_wall_a_ring_and_the_cube_together) {
  from_turn([this] {
    hw::Battle_MakeBoneWallBottom(game, 10, 30, -1);
    hw::Battle_MakeBoneWallRound_Rotate(game, 0, 60, 1, 10, -1);
    hw::Battle_MakeBoneCube(game, 320, 150, 20, 30, 0, 0.5, 0.5, 0, 60, 60, 60);
  });
  frame();
  EXPECT_FALSE(find(kRed, 40, 360, 600, 384).empty()) << "the wall's warning box";
  frames(30);
  EXPECT_TRUE(lit(40, 360, 600, 384)) << "the wall in place";
  EXPECT_FALSE(lit(40, 392, 600, 400)) << "its hidden part clipped";
  EXPECT_TRUE(lit(200, 60, 440, 240)) << "the cube over the scene above the board";
}

// Side and top walls in place, a fixed ring of twelve round the soul and a grown animated row.
TEST_F(BoneWallsWindowTest, the_other_walls_the_fixed_ring_and_an_animated_row) {
  from_turn([this] {
    hw::Battle_MakeBoneWallLeft(game, 0, 30, -1);
    hw::Battle_MakeBoneWallRight(game, 0, 30, -1);
    hw::Battle_MakeBoneWallTop(game, 0, 20, -1);
    hw::Battle_MakeBoneWallRound(game, 30, 45, 20, 0, 0);
    hw::Battle_MakeBoneWallBottomAnim(game, 560, 360, 40, 0, 5, 20, 10, 2, 200, 0, 0);
  });
  frames(30);
  EXPECT_TRUE(lit(40, 280, 60, 360)) << "the left wall";
  EXPECT_TRUE(lit(580, 280, 600, 360)) << "the right wall";
  EXPECT_TRUE(lit(100, 258, 540, 270)) << "the top wall";
  EXPECT_EQ(rgb(365, 320), kWhite) << "ring bone 0, right of the soul";
  EXPECT_EQ(rgb(320, 275), kWhite) << "ring bone 3, above it";
  EXPECT_EQ(rgb(560, 360), kWhite) << "the animated row's first bone";
}

}  // namespace
}  // namespace test
