#pragma once
// A shop's door: while the player stands in it (and the shop exists) the player is held and
// pushed down out of it, the screen fades, and the shop opens a while after the last frame of
// overlap. The shop brings the player back into this same room, just outside the door.
#include "overworld/triggers/trigger.h"
#include "overworld/triggers/warp_fade.h"

namespace hw {

inline constexpr double kShopDoorPush = 0.5;  // pixels a frame

class trigger_warp_shop : public trigger {
 public:
  double target_shop = 0;
  double player_dir = -1;  // kept for rooms that set it; a shop has no facing to hand on
  WarpFade fade;

  trigger_warp_shop() { user_char = 0; }  // only the player

  void on_user(int n) override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  std::string debug_label() const override;
};

}  // namespace hw
