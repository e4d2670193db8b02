#pragma once
// An animated starfield over the room. It watches the measured frame rate and removes itself,
// with a caption, after about two seconds below 30 frames per second.
#include "runtime/instance.h"

namespace hw {

class obj_effect_space : public rt::Instance {
 public:
  double a = 0;  // frames in a row at a low frame rate

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
