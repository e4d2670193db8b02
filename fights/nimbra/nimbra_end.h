#pragma once
// The Nimbra fight's credits, alone in room_nimbra_end: the menu music again, the fight's medal
// recorded before any input, the credits typed at once, and on the first confirm a fade to black
// after which the current slot is reloaded and the lobby follows.
#include "runtime/instance.h"

namespace hw {

class nimbra_end : public rt::Instance {
 public:
  double temp = 0;  // 1 once confirm was pressed
  rt::InstanceId typer = rt::kNoone;
  rt::InstanceId typer1 = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The credits lines, each at its own scale, in the current language.
const char* nimbra_credits_text(bool chinese);

}  // namespace hw
