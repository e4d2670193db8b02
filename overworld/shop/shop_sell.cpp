// Sell: the bag as a two-column grid (slots 2r left, 2r + 1 right, Exit below), the sale
// question, and a keeper that does not buy.
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog_typer.h"

namespace hw {

namespace {

constexpr int kSellRow = 1;
bool pressed(Game& game, int input) { return Input_IsPressed(game, input); }

// Back to the menu with the heart on `row`.
void back_to_menu(Game& game, shop& s, int row) {
  Shop_GoState(game, SHOP_STATE::MENU);
  s._index = row;
}

// The cell beside `index` in its row.
int other_cell(int index) { return 2 * (index / 2) + 1 - index % 2; }

}  // namespace

void shop::step_sell(Game& game) {
  shop_host* keeper = host();
  if (!keeper || !keeper->sold_available) {
    if (!_dialog) return Shop_DialogStart(game, rt::to_display_string(keeper ? keeper->sold_false_text : rt::Value()));
    if (game.count<shop_dialog_typer>() > 0) return;
    _dialog = false;
    return back_to_menu(game, *this, 0);
  }
  const int items = Item_GetNumber(game);
  if (items == 0) {
    _index = kShopSellExit;
    if (pressed(game, INPUT::CONFIRM) || pressed(game, INPUT::CANCEL)) back_to_menu(game, *this, 0);
    return;
  }
  if (_choice_state == SHOP_SELL::QUESTION) return step_sell_question(game);
  step_sell_choosing(game, items);
}

void shop::step_sell_choosing(Game& game, int items) {
  if (pressed(game, INPUT::UP)) {
    if (_index == kShopSellExit) {
      _index = items - 1;
    } else {
      _index = _index > 1 ? _index - 2 : kShopSellExit;
    }
  }
  if (pressed(game, INPUT::DOWN) && _index != kShopSellExit) {
    _index += 2;
    if (_index >= items) _index = kShopSellExit;
  }
  if ((pressed(game, INPUT::LEFT) || pressed(game, INPUT::RIGHT)) && _index != kShopSellExit &&
      other_cell(_index) < items)
    _index = other_cell(_index);
  if (pressed(game, INPUT::CONFIRM)) {
    if (_index == kShopSellExit) return back_to_menu(game, *this, kSellRow);
    _choice_state = SHOP_SELL::QUESTION;
    Shop_RefreshTyper(game);
  }
  if (pressed(game, INPUT::CANCEL)) back_to_menu(game, *this, kSellRow);
}

void shop::step_sell_question(Game& game) {
  if (pressed(game, INPUT::LEFT) || pressed(game, INPUT::RIGHT)) _index_sell = 1 - _index_sell;
  const bool confirm = pressed(game, INPUT::CONFIRM);
  if (confirm && _index_sell == 0) {
    const rt::Value sold = Item_Get(game, _index);
    Player_SetGold(game, Player_GetGold(game) + rt::as_number(Item_GetSellGold(game, sold)));
    Item_Remove(game, _index);
    // The bag closes up; with nothing left only Exit is offered.
    const int left = Item_GetNumber(game);
    _index = left > 0 ? left - 1 : kShopSellExit;
    play_sound(game, _snd_buy_item);
  }
  if (confirm || pressed(game, INPUT::CANCEL)) {
    _choice_state = SHOP_SELL::CHOOSING;
    Shop_RefreshTyper(game);
  }
}

}  // namespace hw
