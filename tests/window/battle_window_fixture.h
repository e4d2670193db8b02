#pragma once
// A battle in a real window against a white square enemy, from a room with a red backdrop, with
// the view objects the world would make and a living player.
#include <cstdlib>

#include "battle/battle.h"
#include "battle/encounter/encounter_table.h"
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
    game.classes().add<WindowEnemyBase, rt::Instance>("battle_enemy");
    game.classes().add<WindowEnemy, WindowEnemyBase>("window_enemy");
    game.classes().add<Backdrop, rt::Instance>("window_backdrop");
    game.add_room({.name = "room_window_return", .instances = {{.class_name = "window_backdrop", .x = 100, .y = 100}}});
    game.set_frame_rate(1000);
    make_view_objects(game);
    hw::Player_SetHp(game, 20);  // alive: the soul ends a battle at 0
    hw::Encounter_Set(game, 0, -1, game.classes().find("window_enemy"), -1, "");
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_window_return"));
  }
  ScratchDir dir;
};

}  // namespace test
