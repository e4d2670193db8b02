#include "core/register.h"
#include "core/game.h"
#include "overworld/characters/register_characters.h"
#include "overworld/gameover/register_gameover.h"
#include "overworld/items/item_classes.h"
#include "overworld/menus/register_save_dialog.h"

namespace hw {

void register_overworld(Game& game) {
  register_items(game);
  register_characters(game);
  register_save_dialog(game);
  register_gameover(game);
}

}  // namespace hw
