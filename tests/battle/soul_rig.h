#pragma once
// The real souls in a battle held in an endless turn on the resting board: interior x 37 to 603,
// y 255 to 385. The player has 20 HP and a speed of 2; the souls' pictures are 16 x 16.
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"

namespace test {

inline constexpr double kHalf = 8;  // half the soul's picture
inline constexpr double kSpeed = 2;

class SoulGame : public BattleGame {
 protected:
  // Starts the battle, enters the turn and makes the soul of the class at (x, y).
  rt::Instance& turn_with(const char* cls, double x = 320, double y = 320) {
    start_battle();
    hw::Player_SetSpd(*game, kSpeed);
    hw::Battle_SetState(*game, hw::BATTLE_STATE::TURN);
    hw::Battle_SetTurnTime(*game, -1);
    return make_soul(cls, x, y);
  }
  rt::Instance& make_soul(const char* cls, double x, double y) {
    hw::Battle_SetSoul(*game, game->classes().find(cls));
    soul().x = x;
    soul().y = y;
    return soul();
  }
  // A wall covering the box between two corners.
  rt::Instance* wall(double x1, double y1, double x2, double y2) {
    rt::Instance* b = hw::create_by_name_at(*game, "block", x1, y1);
    b->sprite_index = game->sprites().find("spr_pixel");
    b->image_xscale = x2 - x1;
    b->image_yscale = y2 - y1;
    return b;
  }
  // Holds the keys for `n` frames, then lets them go.
  void hold_for(std::initializer_list<int> keys, int n) {
    for (int k : keys) hold(k);
    frames(n);
    for (int k : keys) release(k);
  }
};

}  // namespace test
