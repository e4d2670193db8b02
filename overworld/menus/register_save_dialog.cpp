/*
 * Registers ui_save by itself, under the same name register_menus gives it.
 */
#include "overworld/menus/register_save_dialog.h"

#include "core/game.h"
#include "overworld/menus/ui_save.h"

namespace hw {

void register_save_dialog(Game& game) { game.classes().add<ui_save, rt::Instance>("ui_save"); }

}  // namespace hw
