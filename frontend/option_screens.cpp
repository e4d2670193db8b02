/*
 * Ties three menu screens to the engine by adding their classes under string names and then
 * defining a room for each that starts with its controller. The credits room also places two link
 * buttons as separate instances, so their classes are registered along with the controllers.
 */
#include "frontend/option_screens.h"

#include "core/game.h"
#include "frontend/credits/link_buttons.h"
#include "frontend/credits/obj_credits.h"
#include "frontend/save_options/obj_save_options.h"
#include "frontend/settings/obj_settings.h"

namespace hw {

void register_option_screens(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<obj_settings, rt::Instance>("obj_settings");
  classes.add<obj_save_options, rt::Instance>("obj_save_options");
  classes.add<obj_credits, rt::Instance>("obj_credits");
  classes.add<open_bilibili, rt::Instance>("open_bilibili");
  classes.add<open_youtube, rt::Instance>("open_youtube");
  game.add_room({.name = "room_settings", .instances = {{.class_name = "obj_settings"}}});
  game.add_room({.name = "room_save_options", .instances = {{.class_name = "obj_save_options"}}});
  // The two buttons share y 12 and stand 32 apart.
  game.add_room({.name = "room_credits",
                 .instances = {{.class_name = "obj_credits"},
                               {.class_name = "open_bilibili", .x = 12, .y = 12},
                               {.class_name = "open_youtube", .x = 44, .y = 12}}});
}

}  // namespace hw
