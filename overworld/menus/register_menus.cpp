/*
 * Adds the four overworld screens to the game's class registry, each under the name of its own
 * class, with rt::Instance as the second type.
 */
#include "overworld/menus/register_menus.h"

#include "core/game.h"
#include "overworld/menus/ui_box.h"
#include "overworld/menus/ui_esc.h"
#include "overworld/menus/ui_menu.h"
#include "overworld/menus/ui_save.h"

namespace hw {

void register_menus(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<ui_menu, rt::Instance>("ui_menu");
  c.add<ui_box, rt::Instance>("ui_box");
  c.add<ui_esc, rt::Instance>("ui_esc");
  c.add<ui_save, rt::Instance>("ui_save");
}

}  // namespace hw
