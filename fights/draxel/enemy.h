#pragma once
// The Draxel! Brom fight's enemy: unseen, with two backdrop strips whose tint runs round the hue
// circle once every 255 frames. Its fight has no turns yet, so FIGHT dodges, misses and comes back
// to the menu.
#include "fights/common/fight_enemy.h"

namespace hw {

class battle_enemy_draxel : public fight_enemy {
 public:
  rt::InstanceId bgu = rt::kNoone, bgd = rt::kNoone;  // the top and bottom strips
  double bgc = 0;                                     // hue counter, +1 a step

  const FightEnemyShape& shape() const override;
  void on_step() override;

 protected:
  void on_placed() override;
  void answer_act(int action) override;
  rt::FieldRef member_field(std::string_view name) override;
};

// The tint of hue `counter` modulo 255 at full saturation and value, on a 0-255 hue scale.
int draxel_strip_tint(double counter);


}  // namespace hw
