#pragma once
// Nimbra, fight 3: sixteen turns on a fixed path. Every FIGHT before turn number 16 misses and
// leads to the next turn; the FIGHT at 16 cuts to black and leaves for the credits room. From
// turn number 13 MERCY is refused in red. The ACTs are Check, Ridicule (once, before turn 12:
// Hard mode for good and HP 1 of 20) and, in Easy, Heal.
#include "fights/common/fight_enemy.h"

namespace hw {

inline constexpr double kNimbraFinalTurn = 16;

class battle_enemy_nimbra : public fight_enemy {
 public:
  rt::InstanceId bg = rt::kNoone;  // the backdrop strip made at the end of turn 0

  static constexpr int kRidiculeTimer = 3;
  static constexpr int kCreditsTimer = 5;

  const FightEnemyShape& shape() const override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  void on_placed() override;
  void answer_act(int action) override;
  void place_parts() override;
  bool dodges_now() const override;
  bool misses_now() const override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void ridicule();
  void ridicule_effect();
  void choose_nimbra_turn();
  void final_blow();
  void sweep_empty_covers();
};

}  // namespace hw
