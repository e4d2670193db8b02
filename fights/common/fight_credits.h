#pragma once
// A fight's credits room. As the room starts: the date music again from its start, the fight's
// medal recorded before any input, the credits typed at once with a "press Z" line under them. The
// first confirm fades to black; 70 frames later the current slot is reloaded and the lobby follows.
// A fight's class gives shape(): its id, credits, window caption and whether leaving stops every
// sound.
#include "fights/common/bilingual.h"
#include "runtime/instance.h"

namespace hw {

struct FightCreditsShape {
  int fight_id;
  Bilingual credits;  // the lines, each at its own scale
  Bilingual caption;  // the window's caption while they show
  bool leaving_stops_all_sound = false;
};

class fight_credits : public rt::Instance {
 public:
  double temp = 0;  // 1 once confirm was pressed
  rt::InstanceId typer = rt::kNoone, typer1 = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  virtual const FightCreditsShape& shape() const = 0;
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
