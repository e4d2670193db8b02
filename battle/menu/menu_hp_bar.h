#pragma once
// An enemy's HP bar beside its row of the target list (pages 1 and 5): red under green, the green
// as wide as the enemy's share of its HP maximum. It goes on its first step on any other page.
#include "runtime/instance.h"

namespace hw {

class battle_menu_fight_hp_bar : public rt::Instance {
 public:
  double enemy_slot = -1;
  double width = 100;
  double hp_max = 0;
  double hp = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  // The green's width: none without an HP maximum, never beyond the red.
  double fill_width() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
