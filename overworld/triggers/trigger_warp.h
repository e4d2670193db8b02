#pragma once
// A door to another room: the first time the player steps in, the screen fades out, the player
// is held, and the game moves on to `target_room`, landing the player at `target_landmark`.
// A warp to a room that does not exist only latches.
#include "overworld/triggers/trigger.h"
#include "overworld/triggers/warp_fade.h"

namespace hw {

class trigger_warp : public trigger {
 public:
  double target_room = -1;
  double target_landmark = -1;
  double player_dir = -1;  // the facing in the new room; -1 keeps the current one
  WarpFade fade;

  trigger_warp() { user_char = 0; }  // only the player

  void on_user(int n) override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  std::string debug_label() const override;

 private:
  bool target_exists() const;
};

}  // namespace hw
