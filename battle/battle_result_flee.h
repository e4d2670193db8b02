#pragma once
// The fleeing figure: it runs off to the left from the soul's place; once it has left the room
// the screen and the battle music fade out, and 20 frames later it clears the flee text, which
// lets the battle end.
#include "runtime/instance.h"

namespace hw {

class battle_result_flee : public rt::Instance {
 public:
  bool _ended = false;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
