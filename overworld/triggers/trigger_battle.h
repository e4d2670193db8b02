#pragma once
// An area that starts a battle: while the player stands in it the player is held and pushed down
// out of it, and the encounter begins a few frames after the last frame of overlap. Only the
// player counts, so another character in the area never moves the player.
#include "overworld/triggers/trigger.h"

namespace hw {

inline constexpr double kBattleAreaPush = 5;  // pixels a frame
inline constexpr int kBattleStartDelay = 5;   // frames after the last overlap

class trigger_battle : public trigger {
 public:
  double target_battle = 0;  // an encounter id
  bool anim = false;         // whether the intro shows the exclamation mark

  trigger_battle() { user_char = 0; }  // only the player

  void on_user(int n) override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  std::string debug_label() const override;
};

}  // namespace hw
