/*
 * Runs once from the world's start timer: it creates the helper objects and then leaves the first
 * room for the next screen.
 */
#include "core/world/first_screen.h"

#include "core/game.h"
#include "core/world/touch_schemes.h"
#include "core/world/world.h"
#include "core/world/world_seams.h"

namespace hw {

void leave_first_room(world& w) {
  Game& game = w.game();
  create_by_name(game, "obj_debug", kWorldDepth);
  if (game.platform().is_phone()) {
    queue_touch_tip(game);
    create_stick_scheme(game);
  }
  const rt::Gamepads& pads = game.input().pads();
  // A negative index means that no gamepad is connected.
  bool pad = pads.supported() && pads.first_connected() >= 0;
  game.room_goto(game.room_find(pad ? "room_controller" : "room_logo"));
}

}  // namespace hw
