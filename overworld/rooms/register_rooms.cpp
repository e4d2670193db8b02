/*
 * Makes the overworld's triggers, tiles and markers known to the class registry by name, then adds
 * the lobby and the colour-tile test room, whose instance lists refer to classes by name.
 */
#include "overworld/rooms/register_rooms.h"

#include "core/game.h"
#include "overworld/puzzle/block_color_puzzle.h"
#include "overworld/rooms/hint_caption.h"
#include "overworld/rooms/scenery.h"
#include "overworld/triggers/trigger_battle.h"
#include "overworld/triggers/trigger_warp.h"
#include "overworld/triggers/trigger_warp_shop.h"

namespace hw {

void register_rooms(Game& game) {
  rt::ClassRegistry& c = game.classes();
  // The three trigger kinds below name this class as their base, so it goes in first.
  c.add<trigger, rt::Instance>("trigger");
  c.add<trigger_warp, trigger>("trigger_warp");
  c.add<trigger_warp_shop, trigger>("trigger_warp_shop");
  c.add<trigger_battle, trigger>("trigger_battle");
  c.add<block_color_puzzle, block>("block_color_puzzle");
  c.add<room_scenery, rt::Instance>("room_scenery");
  c.add<hint_caption, rt::Instance>("hint_caption");
  add_room_lobby(game);
  add_room_color_puzzle_test(game);
}

}  // namespace hw
