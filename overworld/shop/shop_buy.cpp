// Buy: the ware list, the description panel that rides up beside it, the purchase question and
// the keeper's answers.
#include <algorithm>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "overworld/shop/shop.h"

namespace hw {

namespace {
constexpr int kListRows = 5;  // four wares and Exit
bool pressed(Game& game, int input) { return Input_IsPressed(game, input); }
// Valid only for rows 0 to 3, since ware() is null on Exit. The callers keep to that by handling
// Exit first or by running in the question, where _index does not move.
double price_of(const shop& s) { return s.ware(s._index)->get_number("_price_buy"); }
}  // namespace

void shop::step_buy(Game& game) {
  // Runs ahead of both sub-states so the panel goes on sliding while the question is open.
  slide_description(game);
  if (_choice_state == SHOP_BUY::QUESTION) return step_buy_question(game);
  step_buy_choosing(game);
}

void shop::slide_description(Game& game) {
  if (_index < kShopWares) {
    // Rises 8 per step from 120 and stops at 40, so ten steps bring it fully up. On the Exit row
    // it sinks at the same rate, but its text is removed at once.
    buy_info_inst_y = std::max(buy_info_inst_y - buy_info_vspeed, buy_info_y);
    if (!game.exists(_typer_info)) Shop_RefreshTyper(game, false, false, false, true);
    if (rt::Instance* info = game.find(_typer_info)) info->y = buy_info_inst_y + height_text;
    return;
  }
  buy_info_inst_y = std::min(buy_info_inst_y + buy_info_vspeed, border_y1);
  if (rt::Instance* info = game.find(_typer_info)) game.destroy(*info);
  _typer_info = rt::kNoone;
}

// Sub-states 0, 2, 3 and 4: the list is live while the keeper's answer stands beside it.
void shop::step_buy_choosing(Game& game) {
  for (auto [input, step] : {std::pair{INPUT::UP, -1}, std::pair{INPUT::DOWN, 1}}) {
    if (!pressed(game, input)) continue;
    // kListRows is added to keep the remainder from going negative: up from row 0 gives (0 - 1 +
    // 5) % 5 = 4, and down from row 4 gives 0.
    _index = (_index + step + kListRows) % kListRows;
    Shop_RefreshTyper(game, false, false, false, true);
  }
  if (pressed(game, INPUT::CONFIRM)) {
    if (_index == kShopListExit) return Shop_GoState(game, SHOP_STATE::MENU);
    // Lack of gold is told before a full bag.
    const double gold = rt::as_number(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::GOLD));
    // Strictly less: gold equal to the price is enough.
    if (gold < price_of(*this)) {
      _choice_state = SHOP_BUY::NO_GOLD;
    } else if (Item_GetNumber(game) >= kBagSize) {
      _choice_state = SHOP_BUY::BAG_FULL;
    } else {
      _choice_state = SHOP_BUY::QUESTION;
    }
    Shop_RefreshTyper(game, false, true, false, false);
  }
  if (pressed(game, INPUT::CANCEL)) Shop_GoState(game, SHOP_STATE::MENU);
}

void shop::step_buy_question(Game& game) {
  if (pressed(game, INPUT::UP) || pressed(game, INPUT::DOWN)) _index_buy = 1 - _index_buy;
  const bool yes = pressed(game, INPUT::CONFIRM) && _index_buy == 0;
  if (yes) {
    // The bag is given the ware's class, so the instance in the list stays and can be bought
    // again.
    Item_Add(game, double(ware(_index)->class_id()));
    Player_SetGold(game, Player_GetGold(game) - price_of(*this));
    // Yes needs _index_buy at 0, so only the refusal below has to reset it.
    _choice_state = SHOP_BUY::BOUGHT;
    Shop_RefreshTyper(game, false, true, true, false);
    play_sound(game, _snd_buy_item);
  } else if (pressed(game, INPUT::CONFIRM) || pressed(game, INPUT::CANCEL)) {
    _choice_state = SHOP_BUY::CHOOSING;
    Shop_RefreshTyper(game, false, true, false, false);
    _index_buy = 0;
  }
}

}  // namespace hw
