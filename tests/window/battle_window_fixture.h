#pragma once
// A battle in a real window against a white square enemy, from a room with a red backdrop, with
// the view objects the world would make and a living player.
#include <cstdlib>
#include <string>

#include "battle/battle.h"
#include "battle/battle_enemy.h"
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
template <int Colour, class Base = rt::Instance>
struct Square : Base {
  void on_draw() override {
    hw::fill_rectangle(this->runtime().renderer(), this->x - 20, this->y - 20, this->x + 19, this->y + 19, Colour, 1);
  }
};
// An enemy that only stands there: none of the test enemy's answers run.
struct WindowEnemy : Square<0xFFFFFF, hw::battle_enemy> {
  void on_user(int) override {}
};
struct Backdrop : Square<0x0000FF> {};  // red

class BattleWindowTest : public GameWindowTest {
 protected:
  BattleWindowTest() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    game.classes().add<WindowEnemy, hw::battle_enemy>("window_enemy");
    game.classes().add<Backdrop, rt::Instance>("window_backdrop");
    game.add_room({.name = "room_window_return", .instances = {{.class_name = "window_backdrop", .x = 100, .y = 100}}});
    game.set_frame_rate(1000);
    make_view_objects(game);
    hw::Player_SetHp(game, 20);  // alive: the soul ends a battle at 0
    use_enemy("window_enemy");
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_window_return"));
  }
  // The encounter's enemy in slot 1.
  void use_enemy(const std::string& name) { hw::Encounter_Set(game, 0, -1, game.classes().find(name), -1, ""); }
  ScratchDir dir;
};

}  // namespace test
