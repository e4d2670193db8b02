#pragma once
// Room marker that sets the window caption at every start of its room, so a room kept alive
// for a battle or the shop shows its own caption again on the way back.
#include <string>

#include "runtime/instance.h"

namespace hw {

class hint_caption : public rt::Instance {
 public:
  std::string english, chinese;

  void on_room_start() override;
  void on_draw() override {}
};

}  // namespace hw
