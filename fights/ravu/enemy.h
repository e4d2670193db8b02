#pragma once
// The Ravu enemy: the figure at half size, rising with a taller box. The menu never opens, so it
// neither dodges nor misses.
#include "fights/common/fight_enemy.h"

namespace hw {

class battle_enemy_ravu_vexa : public fight_enemy {
 public:
  const FightEnemyShape& shape() const override;
  void on_step() override;
  void on_draw() override { rt::Instance::on_draw(); }

 protected:
  void on_placed() override;
};

}  // namespace hw
