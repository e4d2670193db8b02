/*
 * Registers the overworld with the game by calling the register function of each area in turn,
 * from items to game over, and adds the core brom room last.
 */
#include "core/register.h"
#include "core/game.h"
#include "overworld/brom_core/lead_in.h"
#include "overworld/characters/register_characters.h"
#include "overworld/gameover/register_gameover.h"
#include "overworld/items/item_classes.h"
#include "overworld/menus/register_menus.h"
#include "overworld/rooms/register_rooms.h"
#include "overworld/shop/register_shop.h"

namespace hw {

void register_overworld(Game& game) {
  register_items(game);
  register_characters(game);
  register_menus(game);
  register_rooms(game);
  register_shop(game);
  register_gameover(game);
  add_room_core_brom(game);
}

}  // namespace hw
