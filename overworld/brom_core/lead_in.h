#pragma once
// The way into the Brom core fight and out of it, in room_core_brom: walking into the first
// trigger stops the player, pans the camera up to the skeleton and lets it speak a page whose
// last confirm starts the encounter; after the battle the room is found as it was left, and the
// second trigger, at the door, cuts to black and leads to the credits.
#include "overworld/triggers/trigger.h"

namespace hw {

class Game;

class trigger_brom_core : public trigger {
 public:
  void on_user(int n) override;
};

class trigger_brom_core_end : public trigger {
 public:
  void on_user(int n) override;
  void on_timer(int n) override;
};

// The skeleton standing in the player's way, and the scene's controller: it speaks 120 frames
// after it appears, keeps the player facing it, and gives the player's locks back (timer 2, armed
// by its page) before it goes.
class obj_brom_core : public rt::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_end_step() override;
};

void add_room_core_brom(Game& game);

}  // namespace hw
