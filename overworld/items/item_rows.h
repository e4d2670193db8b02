#pragma once
// The item table: one row per item class with its names, label, shop data, pages and use. The
// common consumable reads everything from its row; the few special items add a hook.
#include <string>
#include <string_view>

namespace hw {

class Game;

struct Words {
  std::string_view en;
  std::string_view zh;  // empty: the English text serves both languages
};
// The text of the current language.
std::string words_in_language(const Game& game, Words words);

struct ItemRow;
// What a use does after its page: by default a heal of the row's amount.
using ItemEffect = void (*)(Game& game, const ItemRow& row);
// A use that picks its own page and effect; it queues the page and opens the box itself.
using ItemUse = void (*)(Game& game, const ItemRow& row);

struct ItemRow {
  std::string_view class_name;  // save data: never renamed
  Words name;
  Words label{};                // `_info`; empty keeps the base item's
  // Pages of the three operations; an operation without a page is the base item's.
  Words use{}, info{}, drop{};
  double heal = 0;
  ItemEffect effect = nullptr;
  ItemUse own_use = nullptr;
  bool removed_before_effect = false;
  bool drop_keeps = false;  // the drop only shows its page: nothing removed, no sound
  double price_buy = 0;
  double price_sell = 0;
  Words shop_description{};
  Words name_short_serious{};
};

// The row of an item class; null when the table has none.
const ItemRow* find_item_row(std::string_view class_name);

}  // namespace hw
