#pragma once
// What a strike shows besides the number: the slash played once over the target, the flash
// that grows and fades where the aim stopped, and the damage number with its HP bar.
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_menu_fight_anim_knife : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

class battle_menu_fight_aim_effect : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

void register_fight_effects(Game& game);

}  // namespace hw
