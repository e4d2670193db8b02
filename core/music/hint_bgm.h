#pragma once
// Room marker that starts the room's music: placed in a room with its slot, sound and pitch.
#include "runtime/instance.h"

namespace hw {

class hint_bgm : public rt::Instance {
 public:
  double bgm_slot = 0;
  double bgm = -1;  // the sound to play; -1 none
  double pitch = 1;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override {}

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
