#pragma once
// The Tollan fight's enemy, a gunman in glasses: the shared enemy shape, bobbing every 5 frames.
// Its fight has no turns yet, so FIGHT dodges, misses and comes back to the menu.
#include "fights/common/fight_enemy.h"

namespace hw {

class battle_enemy_tollan : public fight_enemy {
 public:
  bool glass = true;  // the glasses over the face

  const FightEnemyShape& shape() const override;
  void on_step() override;
  void on_draw() override;

 protected:
  void on_placed() override;
  void answer_act(int action) override;
  void place_parts() override;
  rt::FieldRef member_field(std::string_view name) override;
};


}  // namespace hw
