#pragma once
// The epilepsy warning: a title, the warning and a hint; the first Confirm starts a glitch, a
// shaking colour split and the flicker, which ends in the title menu 85 frames later.
#include "runtime/instance.h"

namespace hw {

class obj_warning : public rt::Instance {
 public:
  int temp = 0;  // 1 once Confirm was pressed
  rt::InstanceId dialog = rt::kNoone, dialog1 = rt::kNoone, dialog2 = rt::kNoone;
  int _flicker_step = 0;  // the next step of the flicker chain

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
