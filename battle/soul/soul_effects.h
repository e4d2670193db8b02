#pragma once
// The two short-lived pictures that souls leave. Each mode has child classes of these named after
// its picture (`battle_soul_red_effect`, `battle_soul_orange_moving`); a child shows the picture
// its class name is made from.
#include "runtime/instance.h"

namespace hw {

class Game;

// Made one frame after a soul, where it stood: it grows and fades in front of the soul.
class battle_soul_changed_effect : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

// A still copy of an orange soul: it fades behind the soul while a turn object exists.
class battle_soul_moving_effect : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

void register_soul_effects(Game& game);

}  // namespace hw
