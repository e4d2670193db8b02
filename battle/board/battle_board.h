#pragma once
// The board: the box the soul moves in during a turn, the union of the pieces in the piece list.
// It keeps three 640x480 surfaces: the interior (what battle objects draw into it shows inside
// the union), the hole mask (covers write alpha 1 where they cut holes) and the scene copy (the
// frame as drawn before the board, shown through the holes). It clears them before anything
// draws and composes them once per frame at its depth; objects that draw into the interior stand
// at depths between the two (bullets at -500, covers at -599).
#include "runtime/instance.h"

namespace hw {

inline constexpr double kBoardDepth = -600;
inline constexpr double kRestingUp = 65, kRestingDown = 65, kRestingLeft = 283, kRestingRight = 283;

class battle_board : public rt::Instance {
 public:
  double up = kRestingUp, down = kRestingDown, left = kRestingLeft, right = kRestingRight;
  double angle = 0;  // turns the main rectangle only
  int color_bg = 0;
  int color_frame = 0xFFFFFF;
  rt::InstanceId mainboard = rt::kNoone;
  int _surface = -1, _surface1 = -1, _surface3 = -1;

  void on_create() override;
  void on_step() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
