// Resizing and turning the board: its extents by tweens or at once, and which tweens count as
// the board transforming.
#include "battle/board/board_operations.h"
#include "battle/board/board_polygon.h"
#include "board_fixture.h"

namespace test {
namespace {

using Board = BoardGame;

// Changes the board's extents and angle and checks both the numbers and when the board counts as
// transforming. A resize with a duration runs through tweens that the fixture's driver advances
// once per frame, while a duration of 0 writes the extents directly. The main rectangle takes over
// the new shape at the board's next step, so a frame must pass before its outline is probed.
TEST_F(Board, set_board_size_tweens_all_four_extents_linearly_over_25_frames) {
  EXPECT_TRUE(hw::Battle_SetBoardSize(game, 32.0, 32.0, 32.0, 32.0));
  EXPECT_TRUE(hw::Battle_IsBoardTransforming(game));
  frames(10);
  // After 10 of 25 frames, up has gone 40 percent of the way from 65 to 32, which is 51.8, and
  // left is at 182.6.
  EXPECT_DOUBLE_EQ(board->up, 65 + (32 - 65) * 10 / 25.0);
  EXPECT_DOUBLE_EQ(board->left, 283 + (32 - 283) * 10 / 25.0);
  frames(15);
  for (double extent : {board->up, board->down, board->left, board->right}) EXPECT_DOUBLE_EQ(extent, 32);
  EXPECT_TRUE(hw::Battle_IsBoardTransforming(game)) << "the tween applies its end once more before it goes";
  frames(1);
  EXPECT_FALSE(hw::Battle_IsBoardTransforming(game));
}

TEST_F(Board, set_board_size_with_frames_0_sets_the_numbers_at_once_and_skips_a_text) {
  // The text stands in the place of down, which therefore keeps its 65.
  EXPECT_TRUE(hw::Battle_SetBoardSize(game, 100.0, std::string("keep"), 100.0, 100.0, 0));
  EXPECT_EQ(board->up, 100);
  EXPECT_EQ(board->down, 65);
  EXPECT_EQ(board->left, 100);
  EXPECT_EQ(board->right, 100);
  EXPECT_FALSE(hw::Battle_IsBoardTransforming(game));
  frames(1);
  auto* main = static_cast<hw::battle_board_extra*>(game.find(board->mainboard));
  // This point is the new bottom left corner, which counts as inside.
  EXPECT_TRUE(main->contains(320 - 100, 320 + 65));
  EXPECT_FALSE(main->contains(320 - 101, 320));
}

TEST_F(Board, rocking_the_angle_turns_the_main_rectangle_but_never_transforms) {
  hw::Anim_Create(game, board->id(), "angle", hw::ANIM_TWEEN::SINE, hw::ANIM_EASE::IN_OUT, 0, 90, 20);
  // The tween lasts 20 frames, and one more covers the frame in which it applies its end again.
  for (int i = 0; i < 21; ++i) {
    frames(1);
    EXPECT_FALSE(hw::Battle_IsBoardTransforming(game));
  }
  EXPECT_DOUBLE_EQ(board->angle, 90);
  auto* main = static_cast<hw::battle_board_extra*>(game.find(board->mainboard));
  EXPECT_EQ(main->rot, 90);
  // The point is 200 px above the centre, beyond the upright extent of 65 but within the 283 that
  // points up after the quarter turn.
  EXPECT_TRUE(main->contains(320, 120));
  hw::Anim_Create(game, board->id(), "x", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 320, 10, 5);
  EXPECT_TRUE(hw::Battle_IsBoardTransforming(game)) << "a tween of x does count";
}

TEST(BoardOutsideABattle, operations_do_nothing) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  game.start();
  EXPECT_FALSE(hw::Battle_SetBoardSize(game, 1.0, 1.0, 1.0, 1.0));
  EXPECT_FALSE(hw::Battle_IsBoardTransforming(game));
  EXPECT_EQ(hw::Battle_GetBoardSurface(game), -1);
  EXPECT_EQ(hw::Battle_CreateBoardExtra(game, 0, 0), nullptr);
  EXPECT_EQ(hw::Battle_CreateBoardCover(game, 0, 0, 1, 1, 1, 1, 0), nullptr);
}

}  // namespace
}  // namespace test
