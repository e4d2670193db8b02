// The save dialog's frame with its turned arrows, and the game-over soul whole and broken, in a
// real window.
#include "core/flags/flag_store.h"
#include "overworld/menus/ui_save.h"
#include "window/game_window_fixture.h"

namespace {

using test::kBlack;
using test::kRed;
using test::kWhite;

class SaveDialogWindowTest : public test::GameWindowTest {
 protected:
  SaveDialogWindowTest() {
    game.add_room({.name = "room_save_window_test"});
    game.room_goto(game.room_find("room_save_window_test"));
    frame();
    hw::Flag_SetSaveSlot(game, 0);
    game.create<hw::ui_save>();
    frames(3);
  }
};

TEST_F(SaveDialogWindowTest, a_white_frame_holds_two_black_panels_and_the_heart_marks_the_choice) {
  struct Point {
    int x, y;
    test::Rgb colour;
  };
  const Point points[] = {
      {28, 118, kWhite}, {531, 291, kWhite}, {33, 200, kWhite},  {34, 285, kBlack},  {107, 285, kBlack},
      {110, 200, kWhite}, {113, 285, kWhite}, {114, 285, kBlack}, {525, 285, kBlack}, {526, 200, kWhite},
      {27, 200, kBlack},  {532, 200, kBlack}, {200, 292, kBlack},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(rgb(p.x, p.y), p.colour);
  }
  EXPECT_FALSE(find(kRed, 140, 245, 165, 265).empty()) << "the heart on Save";
  EXPECT_TRUE(find(kRed, 320, 245, 345, 265).empty());
}

// The arrow string lies along the column: ">" above the slot number pointing up, "<" below
// pointing down. A chevron pointing up is narrowest at its top row.
TEST_F(SaveDialogWindowTest, the_arrows_are_turned_to_point_up_above_the_slot_number_and_down_below_it) {
  const test::Box number = lit_box(40, 193, 104, 225);
  ASSERT_FALSE(number.empty());
  const test::Box up = lit_box(40, 160, 104, number.top - 1);
  const test::Box down = lit_box(40, number.bottom + 2, 104, 280);
  ASSERT_FALSE(up.empty());
  ASSERT_FALSE(down.empty());
  for (const test::Box& arrow : {up, down}) {
    EXPECT_GT(arrow.right - arrow.left, arrow.bottom - arrow.top) << "lying on its side";
    EXPECT_NEAR((arrow.left + arrow.right) / 2.0, 71, 6);
  }
  auto row_width = [&](int y, const test::Box& b) {
    const test::Box row = lit_box(b.left, y, b.right + 1, y + 1);
    return row.right - row.left;
  };
  EXPECT_LT(row_width(up.top, up), row_width(up.bottom, up)) << "the upper arrow points up";
  EXPECT_GT(row_width(down.top, down), row_width(down.bottom, down)) << "the lower arrow points down";
}

class GameoverWindowTest : public test::GameWindowTest {
 protected:
  GameoverWindowTest() {
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::GAMEOVER_X, 100.0);
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::GAMEOVER_Y, 100.0);
    game.room_goto(game.room_find("room_gameover"));
    frame();
  }
};

// The broken soul splits along a crack through its middle; both halves stay red.
TEST_F(GameoverWindowTest, the_soul_shows_whole_then_broken_where_it_died) {
  frames(2);
  EXPECT_EQ(rgb(100, 100), kRed) << "whole";
  EXPECT_EQ(rgb(96, 100), kRed);
  EXPECT_EQ(rgb(104, 100), kRed);
  frames(40);
  EXPECT_EQ(rgb(100, 100), kBlack) << "broken";
  EXPECT_EQ(rgb(96, 100), kRed);
  EXPECT_EQ(rgb(104, 100), kRed);
}

}  // namespace
