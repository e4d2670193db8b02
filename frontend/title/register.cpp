/*
 * Adds the menu class and a room holding one instance, matched by class name.
 */
#include "frontend/title/register.h"

#include "core/game.h"
#include "frontend/title/menu.h"

namespace hw {

void register_title(Game& game) {
  game.classes().add<menu, rt::Instance>("menu");
  game.add_room({.name = "room_menu", .instances = {{.class_name = "menu"}}});
}

}  // namespace hw
