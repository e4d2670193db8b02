#pragma once
// The base of every turn object, and a ready-made turn that lasts no time. Turn events arrive as
// user events 0 to 3 (preparation start and end, turn start and end); the base ends itself in
// event 3, so a turn class that overrides it must still run the base's.
#include "runtime/instance.h"

namespace hw {

class battle_turn : public rt::Instance {
 public:
  // The turn's own frame counter, named `timer`; turn classes advance it and run their schedule
  // from it.
  double frame_timer = -1;

  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

class battle_turn_empty : public battle_turn {
 public:
  void on_user(int n) override;
};

}  // namespace hw
