/*
 * Ends an item instance after its operation and exposes its fields by name; a drop also opens the
 * dialog and takes the item out of the bag.
 */
#include "overworld/items/item.h"

#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "text/dialog_queue.h"

namespace hw {

void item::on_user(int n) {
  Game& game = game_of(*this);
  if (n == ITEM_EVENT::DROP) {
    Dialog_Start(game);
    Item_Remove(game, _item_slot);
    play_sound(game, "snd_item_swallow");
  }
  // Destruction comes last because the drop still reads _item_slot. Other event numbers leave the
  // instance alive.
  if (n == ITEM_EVENT::USE || n == ITEM_EVENT::INFO || n == ITEM_EVENT::DROP) game.destroy(*this);
}

rt::FieldRef item::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"_item_slot", &_item_slot},
                                               {"_name", &_name},
                                               {"_name_short", &_name_short},
                                               {"_name_short_serious", &_name_short_serious},
                                               {"_info", &_info},
                                               {"_price_buy", &_price_buy},
                                               {"_price_sell", &_price_sell},
                                               {"_shop_description", &_shop_description},
                                           });
  // A monostate means the name is not one of the item's own, so the base class looks it up.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
