#pragma once
// The Emberlay fight's title card: the logo with its sound, a hint after 200 frames, and Confirm
// (taken from the first frame) starting the fight.
#include "runtime/instance.h"

namespace hw {

class logo_emberlay : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw_gui() override;

 private:
  bool hint_ = false;
};

}  // namespace hw
