#pragma once
// Blasters and line bombs in the endless turn of the soul rig, the red soul with 99 HP and no
// invincibility frames, so every frame of contact hurts by the same damage.
#include "bullets/beam.h"
#include "bullets/blaster.h"
#include "bullets/bomb.h"
#include "core/view/camera.h"
#include "runtime/collision/collision.h"
#include "soul_rig.h"

namespace test {

class BlasterGame : public SoulGame {
 protected:
  void SetUp() override {
    turn_with("battle_soul_red", 320, 320);
    hw::Player_SetHpMax(*game, 99);
    hw::Player_SetHp(*game, 99);
    ctl()._player_inv = 0;
  }
  // A blaster as the turns make it, gliding from (x, y) to (xx, yy).
  hw::battle_bullet_blaster* blaster(double x, double y, double xx, double yy, double ag_start, double idealrot,
                                     double move_time, double pause = 10, double charge = 1, double ad = 1,
                                     bool shake = true) {
    return hw::Battle_MakeBlaster(*game, x, y, xx, yy, ag_start, idealrot, pause, 1, 2, 20, move_time, 0, shake, -1,
                                  rt::kNoone, charge, ad);
  }
  hw::battle_bullet_beam* beam() { return game->first<hw::battle_bullet_beam>(); }
  double hp() { return hw::Player_GetHp(*game); }
  double shake_x() { return game->first<hw::camera>()->shake_x; }
};

}  // namespace test
