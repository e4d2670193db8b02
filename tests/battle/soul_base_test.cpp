// The soul's base: confinement to the board's pieces, wall push-out, the hit and invincibility,
// the appear effect and a custom picture, and death.
#include <functional>

#include "battle/board/board_circle.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_state.h"
#include "battle/dialog_ops.h"
#include "battle/menu_ops.h"
#include "bullets/battle_bullet.h"
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "soul_rig.h"

namespace test {
namespace {

using SoulBase = SoulGame;

// Each row adds its pieces, puts the red soul somewhere and runs one turn frame with nothing held;
// the pieces go again after the row.
TEST_F(SoulBase, confinement_puts_each_probe_found_outside_on_the_nearest_outline_horizontal_first) {
  struct Row {
    const char* what;
    std::function<rt::Instance*(hw::Game&)> piece;
    double x, y, want_x, want_y;
  };
  auto circle = [](hw::Game& g) -> rt::Instance* { return hw::Battle_CreateBoardExtraCircle(g, 320, 150, 40); };
  auto square = [](hw::Game& g) -> rt::Instance* {
    auto* p = hw::Battle_CreateBoardExtra(g, 320, 150);
    for (auto [vx, vy] : {std::pair{-40, -40}, {40, -40}, {40, 40}, {-40, 40}})
      hw::Battle_AddBoardExtraVertex(g, p->id(), vx, vy);
    return p;
  };
  const Row rows[] = {
      {"the left probe out", {}, 40, 320, 37 + kHalf, 320},
      {"inside stays", {}, 100, 300, 100, 300},
      {"beyond a corner: left first, then the top from there", {}, 40, 250, 37 + kHalf, 255 + kHalf},
      {"a circle piece", circle, 355, 150, 360 - kHalf, 150},
      {"a polygon piece", square, 355, 150, 360 - kHalf, 150},
  };
  turn_with("battle_soul_red");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    rt::Instance* piece = row.piece ? row.piece(*game) : nullptr;
    soul().x = row.x;
    soul().y = row.y;
    frames(1);
    EXPECT_NEAR(soul().x, row.want_x, 1e-6);
    EXPECT_NEAR(soul().y, row.want_y, 1e-6);
    if (piece) game->destroy(*piece);
  }
  auto& list = game->state<hw::BoardState>().borders_list;
  while (!list.empty()) hw::remove_board_piece(*game, list.front());
  soul().x = 20;
  frames(1);
  EXPECT_EQ(soul().x, 20) << "an empty piece list moves nothing";
}

TEST_F(SoulBase, a_shrinking_board_carries_the_soul_in_the_turn_but_not_in_the_menu) {
  turn_with("battle_soul_red", 125, 320);
  hw::Battle_SetBoardSize(*game, 65.0, 65.0, 200.0, 283.0, 0);  // the left side now at x 120
  frames(1);
  EXPECT_NEAR(soul().x, 120 + kHalf, 1e-6);
  hw::Battle_SetState(*game, hw::BATTLE_STATE::MENU);
  hw::Battle_SetMenu(*game, -1);
  soul().x = 125;
  frames(1);
  EXPECT_EQ(soul().x, 125);
}

TEST_F(SoulBase, a_wall_at_an_edge_pushes_the_soul_out_in_0_01_px_steps) {
  turn_with("battle_soul_red", 300, 320);
  wall(305, 300, 340, 340);  // the soul's right edge, at 308, lies 3 px inside
  frames(1);
  EXPECT_NEAR(soul().x, 305 - kHalf, 0.011);
  EXPECT_LT(soul().x + kHalf, 305) << "its edge point is free";
}

// The hurt sets the invincibility total; it counts down while the soul blinks, survives a change
// of mode, and a total of 0 lets every frame of contact hurt again.
TEST_F(SoulBase, invincibility_counts_down_blinking_and_carries_over_to_a_new_mode) {
  turn_with("battle_soul_red");
  ctl()._player_inv = 10;  // what the battle plays with
  auto* bullet = game->create<hw::battle_bullet>(320, 320);
  bullet->sprite_index = game->sprites().find("spr_battle_soul_mask");
  frames(1);
  EXPECT_EQ(hw::Player_GetHp(*game), 19);
  EXPECT_EQ(played("snd_hurt"), 1);
  frames(3);
  EXPECT_EQ(hw::Player_GetHp(*game), 19) << "no hurt while invincible";
  EXPECT_NE(soul().image_speed, 0) << "blinking";
  game->destroy(*bullet);
  const double left = soul().get_number("_inv");
  hw::Battle_SetSoul(*game, game->classes().find("battle_soul_aqua"));
  frames(1);
  EXPECT_EQ(soul().get_number("_inv"), left - 1);
  EXPECT_NE(soul().image_speed, 0) << "the new mode blinks on";
  frames(static_cast<int>(left));
  EXPECT_EQ(soul().image_speed, 0);
  EXPECT_EQ(soul().image_index, 0);

  ctl()._player_inv = 0;
  const double hp = hw::Player_GetHp(*game);
  auto* touching = game->create<hw::battle_bullet>(soul().x, soul().y);
  touching->sprite_index = game->sprites().find("spr_battle_soul_mask");
  frames(3);
  EXPECT_EQ(hw::Player_GetHp(*game), hp - 3) << "a total of 0 hurts every frame";
}

// Every soul made plays the appear effect's ding; a picture with no effect or slow variant of its
// own makes no effect and keeps showing while cancel is held.
TEST_F(SoulBase, each_soul_made_dings_once_and_a_custom_picture_draws_without_variants) {
  turn_with("battle_soul_red");
  frames(2);
  const int dings = played("snd_ding");
  hw::Battle_SetSoul(*game, game->classes().find("battle_soul_red"));
  const int effects = count("battle_soul_red_effect");
  frames(2);
  EXPECT_EQ(played("snd_ding"), dings + 1) << "the same mode again";
  EXPECT_EQ(count("battle_soul_red_effect"), effects + 1);

  const rt::SpriteId custom = game->sprites().find("spr_pixel");
  hw::Battle_SetSoul(*game, game->classes().find("battle_soul_red"), custom);
  hold(rt::key::Shift);
  frames(2);
  EXPECT_EQ(soul().sprite_index, custom) << "no slow variant: the picture itself";
  EXPECT_EQ(played("snd_ding"), dings + 1) << "no effect class for it";
  release(rt::key::Shift);
  hw::Battle_SetSoul(*game, game->classes().find("battle_soul_red"));
  hold(rt::key::Shift);
  frames(1);
  EXPECT_EQ(soul().sprite_index, game->sprites().find("spr_battle_soul_red_slow"));
}

// HP plus KR at 0 ends the battle in any state, the soul's screen place kept for the game over.
TEST_F(SoulBase, death_goes_to_the_game_over_with_the_screen_position_also_while_hidden) {
  turn_with("battle_soul_red", 300, 330);
  hw::Battle_SetState(*game, hw::BATTLE_STATE::DIALOG);
  hw::Battle_SetDialog(*game, "a page the player reads");  // holds the dialog state
  hw::Player_SetHp(*game, 0);
  hw::Player_SetKR(*game, 2);  // the HUD drains one point in this frame
  frames(1);
  EXPECT_EQ(room(), "room_battle") << "HP 0 with KR left is alive";
  hw::Player_SetHp(*game, 0);
  hw::Player_SetKR(*game, 0);
  frames(1);
  EXPECT_EQ(room(), "room_gameover");
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::GAMEOVER_X), rt::Value(300.0));
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::GAMEOVER_Y), rt::Value(330.0));
}

TEST_F(SoulBase, undead_keeps_the_battle_with_hp_and_kr_at_0) {
  turn_with("battle_soul_red");
  game->global.debug = game->global.undead = true;  // no-death mode lives only in debug mode
  hw::Player_SetHp(*game, -3);
  frames(2);
  EXPECT_EQ(room(), "room_battle");
  EXPECT_EQ(hw::Player_GetHp(*game), 0);
  EXPECT_EQ(hw::Player_GetKR(*game), 0);
}

}  // namespace
}  // namespace test
