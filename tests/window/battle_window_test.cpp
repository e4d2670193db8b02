// A battle in a real window: it fades in from black over the probe enemy, is won when the enemy
// goes, and Battle_End fades from black into the room it returns to; the menu's lists clip to the
// board and the target list's HP bars.
#include "battle/battle_death_particle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_ending.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/menu/menu_hp_bar.h"
#include "battle/menu_ops.h"
#include "battle_window_fixture.h"

namespace test {
namespace {

TEST_F(BattleWindowTest, a_battle_fades_in_is_won_and_fades_back_into_the_return_room) {
  game.room_goto(game.room_find("room_battle"));
  frame();
  ASSERT_EQ(hw::Battle_GetState(game), 0);
  EXPECT_EQ(rgb(320, 240), kBlack) << "the battle starts behind a closed veil";
  frames(10);
  const Rgb half = rgb(320, 240);
  EXPECT_GT(half[0], 60);
  EXPECT_LT(half[0], 200) << "halfway through the fade in";
  frames(11);
  EXPECT_EQ(rgb(320, 240), kWhite) << "the probe enemy in slot 1";

  game.destroy(*game.find(hw::battle_of(game)->slots[1].enemy));
  frame();
  ASSERT_EQ(hw::Battle_GetState(game), 5);
  ASSERT_NE(hw::board_text_typer(game, 0), rt::kNoone);
  game.destroy(*game.find(hw::board_text_typer(game, 0)));  // the player read the win text
  frame();
  frame();
  ASSERT_EQ(game.room_name(game.room()), "room_window_return");
  EXPECT_LT(rgb(100, 100)[0], 30) << "Battle_End closed the veil at once and it starts to open";
  frames(21);
  EXPECT_EQ(rgb(100, 100), kRed) << "and it opened over the return room";
}

// Exact white among the pixels of [x0, x1) x [y0, y1).
double white_share(const FramePixels& pixels, int x0, int y0, int x1, int y1) {
  int white = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) white += pixels.rgb(x, y) == kWhite;
  return static_cast<double>(white) / ((x1 - x0) * (y1 - y0));
}

TEST_F(BattleWindowTest, the_test_enemy_stands_between_its_strips_talks_and_turns_to_dust) {
  use_enemy("battle_enemy");
  game.room_goto(game.room_find("room_battle"));
  frames(22);
  const Rgb royal_blue{65, 105, 225}, orange{255, 160, 64}, aqua{0, 255, 255};
  EXPECT_EQ(rgb(320, 1), royal_blue) << "top strip";
  EXPECT_EQ(rgb(320, 478), orange) << "bottom strip";
  EXPECT_EQ(rgb(1, 240), aqua) << "left strip";
  EXPECT_EQ(rgb(638, 240), kRed) << "right strip";
  EXPECT_LT(rgb(320, 100)[2], 60) << "the strips fade out towards the middle";
  EXPECT_GT(white_share(*this, 300, 170, 340, 220), 0.8) << "the test enemy's body";

  auto* bubble = game.create<hw::battle_dialog_enemy>(420, 120);
  bubble->text = "Hi!";
  frames(12);
  EXPECT_EQ(rgb(600, 180), kWhite);
  EXPECT_TRUE(lit(420, 100, 480, 130, kWhite)) << "its words typed in the bubble";
  game.destroy(*bubble);

  rt::Instance& dummy = *game.find(hw::battle_of(game)->slots[1].enemy);
  auto* dust = game.create_depth<hw::battle_death_particle>(dummy.x, dummy.y, -203);
  dust->sprite = dummy.sprite_index;
  dust->scale_x = dust->scale_y = 2;
  game.destroy(dummy);
  frames(8);
  const int line = static_cast<int>(dust->_line);
  ASSERT_GT(line, 180);
  ASSERT_LT(line, 230);
  EXPECT_LT(white_share(*this, 300, 130, 340, line - 30), 0.1) << "the rows the scan has passed are gone";
  EXPECT_GT(white_share(*this, 300, line, 340, line + 10), 0.9) << "the rest still stands";
  EXPECT_TRUE(lit(300, 100, 340, line - 2, kBlack)) << "dust rises above the scan line";
}

constexpr Rgb kGreen{0, 255, 0};

// The resting board's inside runs from y 255 to 385; the list starts 17 px above it, so its first
// row would stick out above the board's top edge.
TEST_F(BattleWindowTest, a_five_line_list_shows_only_the_rows_inside_the_board) {
  game.room_goto(game.room_find("room_battle"));
  frames(22);
  hw::Battle_SetDialog5Line(game, "{color `yellow`}HHHH&HHHH&HHHH&HHHH&HHHH&", true);
  frames(3);
  auto yellow = [](Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] < 160; };  // the typer shades its glyphs
  EXPECT_TRUE(box_where(90, 200, 200, 250, yellow).empty()) << "nothing above the board's top edge";
  EXPECT_FALSE(box_where(90, 256, 200, 270, yellow).empty()) << "the lower part of the first row";
  EXPECT_FALSE(box_where(90, 300, 200, 340, yellow).empty()) << "the middle row";
}

TEST_F(BattleWindowTest, the_hp_bar_shows_the_enemys_share_in_green_over_red) {
  game.room_goto(game.room_find("room_battle"));
  frames(22);
  hw::Battle_SetMenu(game, hw::MENU_PAGE::FIGHT_TARGET, false);
  auto* bar = game.first<hw::battle_menu_fight_hp_bar>();
  ASSERT_NE(bar, nullptr);
  bar->hp = 1;
  bar->hp_max = 4;
  frame();
  const int y = 320 - 65 + 25 + 8;
  EXPECT_EQ(find(kGreen, 440, y, 570, y + 1).left, 450);
  EXPECT_EQ(find(kGreen, 440, y, 570, y + 1).right, 474) << "a quarter of 100 px";
  EXPECT_EQ(find(kRed, 440, y, 570, y + 1).left, 475);
  EXPECT_EQ(find(kRed, 440, y, 570, y + 1).right, 549);
  bar->hp_max = 0;
  frame();
  EXPECT_TRUE(find(kGreen, 440, y, 570, y + 1).empty()) << "no HP maximum: all red";
  EXPECT_EQ(find(kRed, 440, y, 570, y + 1).left, 450);
}

}  // namespace
}  // namespace test
