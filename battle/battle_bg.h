#pragma once
// A coloured strip stretched across the screen behind the battle. Its creator sets position,
// rotation, tint and vertical scale in the creating frame. Timers a creator may start: 2 the slow
// pulse of the height around `tempscale` (after that many frames), 1 a fixed pulse base of 1.5,
// 0 bones falling over the screen every 2 frames. It draws its picture the usual way.
#include "runtime/instance.h"

namespace hw {

inline constexpr double kBattleBgDepth = -100;

class battle_bg : public rt::Instance {
 public:
  double siner = 0;      // frames of the pulse
  double tempscale = 0;  // the vertical scale the pulse swings around
  double bone_blend = -4;  // tint of the falling bones; below 0 they stay white

  void on_create() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void drop_bone();
};

}  // namespace hw
