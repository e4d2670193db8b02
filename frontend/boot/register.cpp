#include "frontend/boot/register.h"

#include "core/game.h"
#include "frontend/boot/logo.h"
#include "frontend/boot/obj_controller.h"
#include "frontend/boot/obj_restarting.h"
#include "frontend/boot/obj_warning.h"

namespace hw {

void register_boot(Game& game) {
  game.classes().add<obj_controller, rt::Instance>("obj_controller");
  game.classes().add<logo, rt::Instance>("logo");
  game.classes().add<obj_warning, rt::Instance>("obj_warning");
  game.classes().add<obj_restarting, rt::Instance>("obj_restarting");
  game.add_room({.name = "room_controller", .instances = {{.class_name = "obj_controller"}}});
  game.add_room({.name = "room_logo", .instances = {{.class_name = "logo"}}});
  game.add_room({.name = "room_warning", .instances = {{.class_name = "obj_warning"}}});
  // Nothing in the game goes here by itself: the room is there for the developer console's restart.
  game.add_room({.name = "room_restarting", .instances = {{.class_name = "obj_restarting"}}});
}

}  // namespace hw
