#pragma once
// The blue modes: the soul falls toward one side of the board (`dir`) and jumps away from it. It
// stands on walls, on the board's outline and on platforms that lie across the fall; a slam
// throws it at a side with a landing impact pending.
#include "battle/soul/battle_soul.h"
#include "battle/soul/soul_sides.h"

namespace hw {

namespace JUMP_STATE {
inline constexpr double STANDING = 0;
inline constexpr double RISING = 1;  // the jump input still held
inline constexpr double AIRBORNE = 2;
}  // namespace JUMP_STATE

class battle_soul_gravity : public battle_soul {
 public:
  double dir = 270;  // 0 right, 90 up, 180 left, 270 down
  double move = 0;   // px per frame toward the gravity side; negative while rising
  double jump_state = JUMP_STATE::STANDING;
  double gravity_jump = 0.15, gravity_fall = 0.15, jump_speed = 4.8, max_speed = 20;
  bool impact = true;  // a landing impact is pending
  bool impact_shake = true, impact_damage = false;
  double on_block = 0, on_board = 0, on_platform = 0;
  double inst_plat = rt::kNoone;
  double moving = 0;

  void on_step() override;
  void on_end_step() override;

 protected:
  explicit battle_soul_gravity(bool reversed) : reversed_(reversed) {}
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void fall_and_jump();
  void land(double speed);
  void slide(const SideInfo& to, double speed);

  bool reversed_;
};

struct battle_soul_blue : battle_soul_gravity {
  battle_soul_blue() : battle_soul_gravity(false) {}
};
struct battle_soul_blue_aqua : battle_soul_gravity {
  battle_soul_blue_aqua() : battle_soul_gravity(true) {}
};

// Whether a platform turned by `angle` lies across a fall toward `dir`; parallel ones are passed
// through. Both angles are taken modulo a full turn, so 360 lies level like 0.
bool lies_across(double angle, double dir);

void register_gravity_souls(Game& game);

}  // namespace hw
