/*
 * Copies an item's data out of its table row and carries out the item events on it. on_create
 * fills the fields once, in the language current at that moment; on_user then picks a branch by
 * event, and an event for which the row gives nothing goes on to item::on_user.
 */
#include "overworld/items/table_item.h"

#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

// The English text alone decides: when it is empty, set_if_given leaves the field at its earlier
// value.
bool has(Words words) { return !words.en.empty(); }

void set_if_given(const Game& game, std::string& field, Words words) {
  if (has(words)) field = words_in_language(game, words);
}

}  // namespace

void table_item::on_create() {
  const Game& game = game_of(*this);
  _name = words_in_language(game, row_.name);
  set_if_given(game, _info, row_.label);
  set_if_given(game, _name_short_serious, row_.name_short_serious);
  set_if_given(game, _shop_description, row_.shop_description);
  _price_buy = row_.price_buy;
  _price_sell = row_.price_sell;
}

void show_item_page(Game& game, Words page) {
  Dialog_Add(game, words_in_language(game, page));
  Dialog_Start(game);
}

void table_item::on_user(int n) {
  Game& game = game_of(*this);
  if (n == ITEM_EVENT::USE && (row_.own_use || has(row_.use))) {
    use(game);
  } else if (n == ITEM_EVENT::INFO && has(row_.info)) {
    show_item_page(game, row_.info);
    game.destroy(*this);
  } else if (n == ITEM_EVENT::DROP && has(row_.drop)) {
    show_item_page(game, row_.drop);
    if (!row_.drop_keeps) {
      Item_Remove(game, _item_slot);
      play_sound(game, "snd_item_swallow");
    }
    game.destroy(*this);
  } else {
    item::on_user(n);
  }
}

void table_item::use(Game& game) {
  // This path shows no page and does not remove the item early, so with removed_before_effect set
  // nothing here takes it from its slot.
  if (row_.own_use) {
    row_.own_use(game, row_);
  } else {
    show_item_page(game, row_.use);
    // Removing first frees the slot while the effect runs; the opposite test below keeps the item
    // from being removed twice.
    if (row_.removed_before_effect) Item_Remove(game, _item_slot);
    if (row_.effect) row_.effect(game, row_);
    else Player_Heal(game, row_.heal);
  }
  if (!row_.removed_before_effect) Item_Remove(game, _item_slot);
  play_sound(game, "snd_item_heal");
  game.destroy(*this);
}

}  // namespace hw
