// Crosshair shots, pellets and warning knives fired by a turn in a real window.
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle_window_fixture.h"
#include "bullets/gun_shot.h"
#include "bullets/knife.h"
#include "bullets/pellet.h"
#include "core/music/sound_effects.h"

namespace test {
namespace {

// A turn that fires one of each at once: a shot on the soul, a green pellet gliding right, and a
// red knife whose strip runs down the board at x 450.
struct SightedTurn : rt::Instance {
  void on_create() override {
    hw::Game& game = hw::game_of(*this);
    hw::Battle_GunShoot(game, 320, 320);
    hw::Battle_MakeFriendlyPellet(game, 100, 300, 150, 300, hw::BULLET_TYPE::GREEN, 200);
    hw::Battle_MakeKvKnife(game, 450, 320, rt::kNoone, 0, 0, 10, 20, 60);
  }
};

class SightedWindowTest : public BattleWindowTest {
 protected:
  void enter_turn() {
    game.room_goto(game.room_find("room_battle"));
    frames(22);
    hw::Battle_SetState(game, hw::BATTLE_STATE::TURN);
    hw::Battle_SetTurnTime(game, -1);
    hw::soul_of(game)->x = 320;
    hw::soul_of(game)->y = 320;
  }
};

bool white(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
bool green(Rgb c) { return c[1] > 200 && c[0] < 80 && c[2] < 80; }

TEST_F(SightedWindowTest, a_turn_fires_a_shot_a_pellet_and_a_knife_that_show_and_hurt) {
  game.classes().add<SightedTurn, rt::Instance>("window_sighted_turn");
  enter_turn();
  const double hp = hw::Player_GetHp(game);
  game.create<SightedTurn>();
  frames(15);
  EXPECT_TRUE(green(rgb(150, 300))) << "the pellet at its target";
  EXPECT_EQ(hw::Player_GetHp(game), hp) << "nothing has struck yet";
  frames(10);
  EXPECT_TRUE(white(rgb(450, 270))) << "the knife's strip across the board";
  EXPECT_TRUE(white(rgb(450, 200))) << "and beyond it, unclipped";
  frames(10);
  EXPECT_EQ(hw::Player_GetHp(game), hp - hw::Battle_GetDamage(game)) << "the shot on the soul";
}

}  // namespace
}  // namespace test
