#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "overworld/items/item_classes.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

// The old armor goes to the bag's end once the shield has left its own slot; with no place for
// it the shield is not equipped, so no armor is ever lost.
bool has_room_for_old_armor(const Game& game, double shield_slot) {
  if (!Item_IsValid(game, Item_GetArmor(game))) return true;
  const bool frees_a_slot = Item_IsValid(game, Item_Get(game, shield_slot));
  return Item_GetNumber(game) - (frees_a_slot ? 1 : 0) < kBagSize;
}

}  // namespace

void item_shield::on_user(int n) {
  if (n != ITEM_EVENT::USE && n != ITEM_EVENT::INFO && n != ITEM_EVENT::DROP) return item::on_user(n);
  Game& game = game_of(*this);
  if (n == ITEM_EVENT::USE && has_room_for_old_armor(game, _item_slot)) {
    Dialog_Clear(game);
    show_item_page(game, row().use);
    const rt::Value old_armor = Item_GetArmor(game);
    Item_Remove(game, _item_slot);
    Item_Add(game, old_armor);
    Item_SetArmor(game, static_cast<double>(class_id()));
    play_sound(game, "snd_item_equip");
  } else if (n != ITEM_EVENT::USE) {
    Dialog_Clear(game);  // the shield stays in the bag after its drop: it is sold at the shop
    show_item_page(game, n == ITEM_EVENT::INFO ? row().info : row().drop);
  }
  game.destroy(*this);
}

}  // namespace hw
