#pragma once
// The yellow modes' aiming and shooting: A and D turn the soul, the pointer over the window aims
// it, and confirm, a tap or a left click fire a shot the way it points.
#include "runtime/instance.h"

namespace hw {

class Game;
class battle_soul_colour;

// The shot: it flies 8 px a frame towards its angle + 90 (angle 0 flies up) until it leaves the
// room. It hurts nothing itself; bullets that cancel shots look for it.
class battle_soul_yellow_bullet : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

// In a turn, after the movement.
void aim_and_shoot(battle_soul_colour& soul);
// The aiming mark at the pointer, in a turn while the pointer is over the window.
void draw_aim_mark(battle_soul_colour& soul);

}  // namespace hw
