#include "overworld/menus/register_menus.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "overworld/menus/ui_box.h"
#include "overworld/menus/ui_esc.h"
#include "overworld/menus/ui_menu.h"
#include "overworld/menus/ui_save.h"
#include "text/typer_services.h"

namespace hw {

void register_menus(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<ui_menu, rt::Instance>("ui_menu");
  c.add<ui_box, rt::Instance>("ui_box");
  c.add<ui_esc, rt::Instance>("ui_esc");
  c.add<ui_save, rt::Instance>("ui_save");
  // The chest's question ends in this: Yes (option 0) opens the storage box, which waits for the
  // dialog box to close.
  register_typer_command(game, "choice_box", [&game](CommandContext&, CommandArgs) {
    if (rt::as_number(Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE)) == 0)
      game.create<ui_box>(0, 0);
  });
}

}  // namespace hw
