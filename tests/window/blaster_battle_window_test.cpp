// A blaster made by a turn in the battle, in a real window: it fires across the whole screen,
// over and past the board, in its type's tint, and its beam hurts the soul.
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle_window_fixture.h"
#include "bullets/blaster.h"

namespace test {
namespace {

TEST_F(BattleWindowTest, a_turns_blaster_fires_an_orange_beam_down_the_whole_screen_and_hurts) {
  game.room_goto(game.room_find("room_battle"));
  frames(21);
  hw::Battle_SetState(game, hw::BATTLE_STATE::TURN);
  hw::Battle_SetTurnTime(game, -1);
  hw::Battle_SetSoul(game, game.classes().find("battle_soul_red"));
  rt::Instance* soul = hw::soul_of(game);
  ASSERT_NE(soul, nullptr);
  soul->x = 320;
  soul->y = 320;
  frame();
  const double hp = hw::Player_GetHp(game);
  ASSERT_NE(hw::Battle_MakeBlaster(game, 100, 40, 320, 100, 0, 0, 10, 1, 2, 20, 10, 2), nullptr);
  frames(24);
  EXPECT_EQ(hw::Player_GetHp(game), hp) << "not fired yet";
  frame();
  const Rgb orange{248, 148, 29};
  EXPECT_EQ(rgb(320, 200), orange) << "above the board";
  EXPECT_EQ(rgb(320, 300), orange) << "inside the board";
  EXPECT_EQ(rgb(320, 470), orange) << "below the board, to the screen's edge";
  EXPECT_LT(hw::Player_GetHp(game), hp);
}

}  // namespace
}  // namespace test
