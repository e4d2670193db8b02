#pragma once
// The Brom core fight's credits in room_core_brom_end: the medal is recorded as the room starts,
// the credits show at once over the date music, and one confirm fades out, reloads the current
// save slot and returns to the lobby 70 frames later.
#include "runtime/instance.h"

namespace hw {

class Game;

class brom_core_end : public rt::Instance {
 public:
  double temp = 0;  // 1 once confirm was pressed
  rt::InstanceId typer = rt::kNoone, typer1 = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

void add_room_core_brom_end(Game& game);

}  // namespace hw
