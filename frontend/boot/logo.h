#pragma once
// The logo screen: the title logo at the room's centre, the date greetings as captions, and
// after a frame a hint to press Confirm, which leads to the warning (on the first frame too).
#include "runtime/instance.h"

namespace hw {

class logo : public rt::Instance {
 public:
  bool _hint = false;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
