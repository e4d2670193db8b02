#pragma once
// A turn that shows the walking figure beside Nimbra: (`_x`, `_y`) starts at 320 and her y, the
// figure is drawn at half scale at her depth plus 1, just behind her, and walk_to() moves it as
// turn 1 does, by a sine in-out tween of `_x` over 60 frames.
#include "fights/common/fight_turn.h"

namespace hw {

class nimbra_walker_turn : public fight_turn {
 public:
  double _x = 320, _y = 0;
  bool walker_drawn = true;

  void on_draw() override;

 protected:
  // `_x` 320, `_y` her y and the turn's depth her depth plus 1.
  void place_walker();
  void walk_to(double x);
  void walk_home();  // back to her x
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
