#pragma once
// A band of water over the bottom `height` rows of the frame. Souls below its line make the
// player faster and, in a red-soul turn, float up; the rows of the band ripple sideways and are
// tinted aqua. Made while the border is on, it switches the border off for good (the band is
// drawn on the letterboxed frame), with a caption.
//
// Souls are the class `battle_soul` and its descendants; the battle's state is the `_state`
// field of the `battle` instance. Both are reached by name, so this works before and without the
// battle module.
#include "core/effects/work_surface.h"
#include "runtime/instance.h"

namespace hw {

inline constexpr double kWaterDepth = -1498;

class obj_effect_water : public rt::Instance {
 public:
  double height = 0;  // rows of water; set where it is placed
  double d = 0;       // wave counter

  void on_create() override;
  void on_step() override;
  void on_pre_draw() override;
  void on_draw() override {}
  // Runs after the border (depth 0) has put the frame into the window.
  void on_post_draw() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  int rows() const;
  void ripple_rows(rt::Renderer& r, int work, int n) const;

  WorkSurface surface_;
  double speed_before_ = 0;  // the player's speed when the water came, given back when it goes
};

}  // namespace hw
