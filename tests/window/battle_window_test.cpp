// A battle in a real window: it fades in from black over the probe enemy, is won when the enemy
// goes, and Battle_End fades from black into the room it returns to.
#include "battle/battle_ending.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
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

}  // namespace
}  // namespace test
