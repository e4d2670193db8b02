// A battle in a real window: it fades in from black over the probe enemy, is won when the enemy
// goes, and Battle_End fades from black into the room it returns to.
#include <cstdlib>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/encounter/encounter_table.h"
#include "battle/battle_ending.h"
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "core/view/filled_rectangle.h"
#include "game_window_fixture.h"
#include "support/headless_runtime.h"
#include "view/view_rig.h"

namespace test {
namespace {

// A filled square of its colour centred on its position.
template <int Colour>
struct Square : rt::Instance {
  void on_draw() override { hw::fill_rectangle(runtime().renderer(), x - 20, y - 20, x + 19, y + 19, Colour, 1); }
};
struct WindowEnemyBase : Square<0xFFFFFF> {};
struct WindowEnemy : WindowEnemyBase {};
struct Backdrop : Square<0x0000FF> {};  // red

class BattleWindowTest : public GameWindowTest {
 protected:
  BattleWindowTest() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    game.classes().add<ViewTicker, rt::Instance>("test_view_ticker");
    game.classes().add<WindowEnemyBase, rt::Instance>("battle_enemy");
    game.classes().add<WindowEnemy, WindowEnemyBase>("window_enemy");
    game.classes().add<Backdrop, rt::Instance>("window_backdrop");
    game.add_room({.name = "room_window_return", .instances = {{.class_name = "window_backdrop", .x = 100, .y = 100}}});
    game.set_frame_rate(1000);
    hw::Anim_Init(game);
    game.create<ViewTicker>();
    game.create<hw::camera>();
    game.create<hw::fader>();
    game.create<hw::border>();
    hw::Player_SetHp(game, 20);  // alive: the soul ends a battle at 0
    hw::Encounter_Set(game, 0, -1, game.classes().find("window_enemy"), -1, "");
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_window_return"));
  }
  ScratchDir dir;
};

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
