// Where the screen's five typers stand in each state, and what they say.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/player/player_stats.h"
#include "core/util/language.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog.h"
#include "text/text_typer.h"

namespace hw {

namespace {

enum class Column { Left, Right, Gold, Bag, Info };

// Ties a column to the shop members that hold its typer's id and its refresh flag, so that
// clearing, creating and writing can each be one loop over the table.
struct TyperSlot {
  Column column;
  rt::InstanceId shop::*id;
  bool shop::*refresh;
};

// Gold and Bag share one refresh flag, so they are always rebuilt together; the other three
// columns can be refreshed on their own.
constexpr TyperSlot kTypers[] = {
    {Column::Left, &shop::_typer_left, &shop::_typer_left_refresh},
    {Column::Right, &shop::_typer_right, &shop::_typer_right_refresh},
    {Column::Gold, &shop::_typer_state_0, &shop::_typer_state_refresh},
    {Column::Bag, &shop::_typer_state_1, &shop::_typer_state_refresh},
    {Column::Info, &shop::_typer_info, &shop::_typer_info_refresh},
};

constexpr double kTextDepth = -200;
// The description belongs to the panel that slides up from behind the lower panel, so it has a
// depth of its own instead of the one the other columns share.
constexpr double kInfoDepth = 98;
constexpr double kInfoX = 224, kInfoBelowPanelTop = 10;

struct Place {
  double x, y;
};

// An empty result means the column has no typer in this state: the right column during the sale
// question, the bag count throughout Sell, and the description when no ware is under the heart.
std::optional<Place> place_of(const shop& s, Column column) {
  const bool sell_question = s._state == SHOP_STATE::SELL && s._choice_state == SHOP_SELL::QUESTION;
  switch (column) {
    case Column::Left:
      if (s._state == SHOP_STATE::MENU) return Place{25, 130};
      return sell_question ? Place{95, 141} : Place{30, 130};
    case Column::Right:
      if (s._state == SHOP_STATE::BUY || s._state == SHOP_STATE::TALK) return Place{228, 130};
      if (s._state == SHOP_STATE::SELL) return sell_question ? std::nullopt : std::optional<Place>(Place{190, 130});
      return Place{234, 130};
    case Column::Gold: return s._state == SHOP_STATE::SELL ? Place{209, 210} : Place{230, 210};
    case Column::Bag:
      if (s._state == SHOP_STATE::SELL) return std::nullopt;
      return Place{280, 210};
    case Column::Info:
      if (!s.ware_under_heart()) return std::nullopt;
      // The height is read when the typer is created, so the text starts 10 pixels below wherever
      // the sliding panel's top is then; with the top at 120 that is y 130.
      return Place{kInfoX, s.buy_info_inst_y + kInfoBelowPanelTop};
  }
  return std::nullopt;
}

// Keeper texts default to the number -4, which must not appear on screen, so anything that is not
// a string becomes empty here. The helper below prints numbers too, as prices need.
std::string text_or_empty(const rt::Value& v) { return rt::is_string(v) ? rt::as_string(v) : std::string(); }
std::string shown(const rt::Value& v) { return rt::to_display_string(v); }

// Each number of a list with the spaces that right-align it under the widest one.
std::vector<std::string> right_aligned(const std::vector<std::string>& numbers) {
  std::size_t widest = 0;
  for (const std::string& n : numbers) widest = std::max(widest, n.size());
  std::vector<std::string> aligned;
  // With "5" and "120" the widest has 3 characters, so "5" gets two spaces in front and "120"
  // none.
  for (const std::string& n : numbers) aligned.push_back(std::string(widest - n.size(), ' ') + n);
  return aligned;
}

std::string exit_word(const Game& game) { return IsChs(game) ? "退出" : "Exit"; }

std::string ware_list(Game& game, const shop& s) {
  std::vector<std::string> prices;
  // All prices are gathered before any row is written, because the padding of the first row
  // already depends on the widest price.
  for (int i = 0; i < kShopWares; ++i) prices.push_back(shown(s.ware(i)->get_field("_price_buy")));
  const std::vector<std::string> aligned = right_aligned(prices);
  std::string text = s._pre_inst;
  for (int i = 0; i < kShopWares; ++i)
    text += aligned[i] + "G - " + shown(s.ware(i)->get_field("_name")) + "&{font 1}";
  return text + exit_word(game);
}

std::string purchase_question(Game& game, const shop& s) {
  const std::string price = shown(s.ware(s._index)->get_field("_price_buy"));
  if (IsChs(game)) return s._pre_inst_3 + "用" + price + "G来&购买吗?& 是& 否";
  return s._pre_inst_3 + "Buy it for&" + price + "G?& Yes& No";
}

std::string buy_right(Game& game, const shop& s, const shop_host& keeper) {
  // The right column follows the purchase: the keeper's remark while choosing, the question, then
  // the remark for the outcome. Only the question is built from the ware under the heart.
  switch (s._choice_state) {
    case SHOP_BUY::CHOOSING: return s._pre + text_or_empty(keeper.buy_before_text);
    case SHOP_BUY::QUESTION: return purchase_question(game, s);
    case SHOP_BUY::BOUGHT: return s._pre + text_or_empty(keeper.buy_after_text);
    case SHOP_BUY::NO_GOLD: return s._pre + text_or_empty(keeper.buy_false_text_0);
    case SHOP_BUY::BAG_FULL: return s._pre + text_or_empty(keeper.buy_false_text_1);
    default: return {};
  }
}

// One column of the sell grid: the bag slots 2r (left) or 2r + 1 (right) of rows 0 to 3.
std::string sell_column(Game& game, const shop& s, int side) {
  std::vector<std::string> prices;
  // The whole bag is measured, not just this side's slots, so both columns pad their prices to the
  // same width.
  for (int slot = 0; slot < Item_GetNumber(game); ++slot) prices.push_back(shown(Item_GetSellGold(game, Item_Get(game, slot))));
  const std::vector<std::string> aligned = right_aligned(prices);
  std::string text = s._pre_inst;
  for (int row = 0; row < kBagSize / 2; ++row) {
    const int slot = 2 * row + side;
    if (slot < static_cast<int>(aligned.size()))
      text += aligned[static_cast<std::size_t>(slot)] + "G - " + Item_GetName(game, Item_Get(game, slot));
    // The line break is added for empty slots as well. This keeps Exit on the fifth line however
    // few items there are, matching heart_spot, which puts the heart at 134 + 4 * 20 = 214.
    text += "&{font 1}";
  }
  return side == 0 ? text + exit_word(game) : text;
}

std::string sale_question(Game& game, const shop& s) {
  const std::string price = shown(Item_GetSellGold(game, Item_Get(game, s._index)));
  if (IsChs(game)) return s._pre_inst + "用" + price + "G来卖出吗?&&  是" + std::string(19, ' ') + "否";
  // The run of spaces pushes the second answer to the right, towards the heart's second stop 72
  // pixels from the first; changing the wording or the spacing means checking heart_spot too.
  return s._pre_inst + "Sell it for " + price + "G?&&  Yes" + std::string(18, ' ') + "No";
}

std::string topic_list(Game& game, const shop& s) {
  std::string text = s._pre_inst;
  for (int i = 0; i < kShopTopics; ++i) text += shown(Shop_GetDialogTitle(game, i)) + "&";
  // Exit sets its own colour, so a colour switched on by a topic's title does not carry over to
  // it.
  return text + "{color `white`}" + exit_word(game);
}

std::string menu_text(Game& game, const shop& s, const shop_host& keeper, Column column) {
  switch (column) {
    case Column::Left: return s._pre + text_or_empty(keeper.menu_text);
    // The two leading spaces leave room for the heart, which covers x 229 to 237 while this column
    // starts at 234.
    case Column::Right: return s._pre_inst + (IsChs(game) ? "  购买&  售卖&  聊天&  退出" : "  Buy&  Sell&  Talk&  Exit");
    default: return {};
  }
}

std::string buy_text(Game& game, const shop& s, const shop_host& keeper, Column column) {
  switch (column) {
    case Column::Left: return ware_list(game, s);
    case Column::Right: return buy_right(game, s, keeper);
    // Exit has no ware to describe; place_of gives this column a place only while a ware is under
    // the heart, so typers must be recreated before their texts are written.
    case Column::Info: return s._pre_inst_2 + shown(s.ware(s._index)->get_field("_shop_description"));
    default: return {};
  }
}

std::string sell_text(Game& game, const shop& s, const shop_host& keeper, Column column) {
  // A keeper that does not buy gets empty columns, leaving the panel to the refusal that step_sell
  // starts.
  if (!keeper.sold_available) return {};
  const bool question = s._choice_state == SHOP_SELL::QUESTION;
  switch (column) {
    case Column::Left: return question ? sale_question(game, s) : sell_column(game, s, 0);
    case Column::Right: return question ? std::string() : sell_column(game, s, 1);
    case Column::Gold: return s._pre_inst + "{color `yellow`}(" + shown(Player_GetGold(game)) + "G)";
    default: return {};
  }
}

std::string talk_text(Game& game, const shop& s, const shop_host& keeper, Column column) {
  switch (column) {
    case Column::Left: return topic_list(game, s);
    case Column::Right: return s._pre + text_or_empty(keeper.dialog_before_text);
    default: return {};
  }
}

// The gold and bag-count line of the menu and of Buy.
std::string state_line(Game& game, const shop& s, Column column) {
  if (column == Column::Gold)
    return s._pre_inst + shown(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::GOLD)) + "G";
  return s._pre_inst + std::to_string(Item_GetNumber(game)) + "/8";
}

// Picks the text by state first and column second. The menu and Buy share the gold and bag line,
// Sell writes its gold in its own form, and Talk leaves both columns empty although place_of gives
// them places.
std::string text_of(Game& game, const shop& s, Column column) {
  const shop_host* keeper = s.host();
  if (!keeper) return {};
  const bool line = column == Column::Gold || column == Column::Bag;
  switch (s._state) {
    case SHOP_STATE::MENU: return line ? state_line(game, s, column) : menu_text(game, s, *keeper, column);
    case SHOP_STATE::BUY: return line ? state_line(game, s, column) : buy_text(game, s, *keeper, column);
    case SHOP_STATE::SELL: return sell_text(game, s, *keeper, column);
    case SHOP_STATE::TALK: return talk_text(game, s, *keeper, column);
    default: return {};
  }
}

}  // namespace

// Runs after clear_typers and before write_texts for the same flags. Without the clearing, the new
// id would overwrite the old one and the old typer would stay on screen with nothing pointing to
// it. The flags are only read here, so all three passes see the same selection.
void shop::create_typers() {
  Game& game = game_of(*this);
  for (const TyperSlot& t : kTypers) {
    if (!(this->*t.refresh)) continue;
    const std::optional<Place> at = place_of(*this, t.column);
    if (!at) continue;
    const double typer_depth = t.column == Column::Info ? kInfoDepth : kTextDepth;
    this->*t.id = game.create_depth<text_typer>(at->x, at->y, typer_depth)->id();
  }
}

void shop::clear_typers() {
  Game& game = game_of(*this);
  for (const TyperSlot& t : kTypers) {
    if (!(this->*t.refresh)) continue;
    if (rt::Instance* typer = game.find(this->*t.id)) game.destroy(*typer);
    // The id is reset even if the typer was already gone, so a column that gets no new place does
    // not keep a stale id.
    this->*t.id = rt::kNoone;
  }
}

void shop::write_texts() {
  Game& game = game_of(*this);
  for (const TyperSlot& t : kTypers) {
    if (!(this->*t.refresh)) continue;
    // A null from find stays null through the cast, so a column without a typer is skipped.
    if (auto* typer = dynamic_cast<text_typer*>(game.find(this->*t.id))) typer->set_text(text_of(game, *this, t.column));
  }
}

}  // namespace hw
