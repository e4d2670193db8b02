/*
 * Runs the shop screen as a state machine. on_create builds the keeper and the wares for the shop
 * id held in a temporary flag and gives up if one of them is of the wrong class; on_step then
 * hands each frame to the step of the current state. Shop_GoState switches states and resets what
 * the last one left, and text changes go through Shop_RefreshTyper, which marks the parts to
 * replace. The free functions reach the screen through user events and do nothing when no shop
 * exists.
 */
#include "overworld/shop/shop.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/music/bgm.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "core/view/filled_rectangle.h"
#include "overworld/shop/shop_dialog.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/shop_registry.h"
#include "overworld/shop/shop_travel.h"
#include "overworld/shop/shop_ui_deeperpart.h"
#include "overworld/shop/talk_progress.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

constexpr int kWhite = 16777215;
constexpr int kBlack = 0;
constexpr double kKeeperX = 160, kKeeperY = 120, kKeeperDepth = -100;
// Lower depths draw in front: this layer at 99, then text that _pre_inst_2 sets to 98, then the
// shop's own panel at 97, so the description can slide out from behind the panel.
constexpr double kDeeperPartDepth = 99;
constexpr double kShopDepth = 97;  // the lower panel: over what lies behind it, under the texts

double shop_id(const Game& game) { return rt::as_number(Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP, 0.0)); }

// The sign and existence tests come before is_a so that it is asked only about registered ids.
// on_create relies on a true result for its unchecked cast to shop_host.
bool is_keeper_class(const Game& game, double cls) {
  return cls >= 0 && game.classes().exists(static_cast<rt::ClassId>(cls)) &&
         game.classes().is_a(static_cast<rt::ClassId>(cls), game.classes().id_of<shop_host>());
}

}  // namespace

shop_host* shop::host() const { return dynamic_cast<shop_host*>(runtime().find(_host)); }

rt::Instance* shop::ware(int i) const {
  if (i < 0 || i >= kShopWares) return nullptr;
  return runtime().find(_item[static_cast<std::size_t>(i)]);
}

void shop::close_broken(Game& game, const std::string& why) {
  rt::files::log_problem("shop " + rt::to_display_string(shop_id(game)) + " cannot open: " + why);
  // Room start, step and draw events may still reach this instance, and without a full set of
  // wares they must do nothing; each of those three handlers tests this flag.
  _broken = true;
  Shop_End(game);
}

void shop::on_create() {
  Game& game = game_of(*this);
  depth = kShopDepth;
  const double id = shop_id(game);
  const double keeper_class = Shop_GetHost(game, id);
  if (!is_keeper_class(game, keeper_class)) return close_broken(game, "its keeper is no shopkeeper class");
  auto* keeper = static_cast<shop_host*>(
      game.create_depth(static_cast<rt::ClassId>(keeper_class), kKeeperX, kKeeperY, kKeeperDepth));
  _host = keeper->id();
  Shop_GetDialog(game, *keeper);
  // All wares and topics are checked before the first ware is created, so the rows of _item are
  // either all filled or all empty.
  for (double ware_class : keeper->shop_item)
    if (!Item_IsValid(game, ware_class)) return close_broken(game, "a ware is no item class");
  for (double topic : keeper->dialog)
    if (!is_topic_class(game, topic)) return close_broken(game, "a talk topic is no topic class");
  for (std::size_t i = 0; i < _item.size(); ++i)
    _item[i] = game.create(static_cast<rt::ClassId>(keeper->shop_item[i]), 0, 0)->id();
  _background = Shop_GetBackground(game, id);
  // State 0 is GREETING, the starting value of _state. Shop_GoState has not run for it, so its
  // hook is called here.
  Shop_CallEvent(game, 0);
}

void shop::on_room_start() {
  if (_broken) return;
  Game& game = game_of(*this);
  const double bgm = Shop_GetBGM(game, shop_id(game));
  if (bgm >= 0 && game.audio().sound_exists(static_cast<rt::SoundId>(bgm)))
    BGM_Play(game, 0, static_cast<rt::SoundId>(bgm), true);
  game.create_depth<shop_ui_deeperpart>(0, 0, kDeeperPartDepth);
}

void shop::on_step() {
  if (_broken) return;
  Game& game = game_of(*this);
  set_screen_caption(game, "Shop", "商店");
  switch (_state) {
    case SHOP_STATE::GREETING: return step_greeting(game);
    case SHOP_STATE::MENU: return step_menu(game);
    case SHOP_STATE::BUY: return step_buy(game);
    case SHOP_STATE::SELL: return step_sell(game);
    case SHOP_STATE::TALK: return step_talk(game);
    case SHOP_STATE::EXIT: return step_exit(game);
    // LEAVING has no step: the screen only waits for timer 0, which ends the shop.
    default: return;
  }
}

// The end of the way out: the talk progress is stored as the player leaves, never before.
void shop::on_timer(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  if (shop_host* keeper = host()) Shop_SaveDialog(game, *keeper);
  Shop_End(game);
}

void shop::on_user(int n) {
  switch (n) {
    case SHOP_EVENT::REBUILD: return rebuild();
    case SHOP_EVENT::CREATE_TYPERS: return create_typers();
    case SHOP_EVENT::CLEAR_TYPERS: return clear_typers();
    default: return;
  }
}

// The old typers go first, then the new ones are made, and only then is there something for
// write_texts to fill.
void shop::rebuild() {
  Game& game = game_of(*this);
  Shop_ClearTyper(game);
  Shop_CreateTyper(game);
  write_texts();
}

void shop::on_draw() {
  if (_broken) return;
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  fill_rectangle(r, border_x1, border_y1, border_x2, border_y2, kWhite, 1);
  // The black box is inset by border_width on each side, which leaves a white frame 4 wide: the
  // inside runs from 4 to 315 across and from 124 to 235 down.
  fill_rectangle(r, border_x1 + border_width, border_y1 + border_width, border_x2 - border_width,
                 border_y2 - border_width, kBlack, 1);
  const bool bar = _state == SHOP_STATE::MENU || _state == SHOP_STATE::BUY ||
                   (_state == SHOP_STATE::TALK && keeper_silent());
  if (bar) fill_rectangle(r, menu_divide_x, border_y1, menu_divide_x + border_width, border_y2, kWhite, 1);
  draw_heart(game);
}

rt::FieldRef shop::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_state", &_state},
                                             {"_choice_state", &_choice_state},
                                             {"_index", &_index},
                                             {"_index_buy", &_index_buy},
                                             {"_index_sell", &_index_sell},
                                             {"_dialog", &_dialog},
                                             {"buy_info_inst_y", &buy_info_inst_y},
                                             {"_background", &_background},
                                         });
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

void Shop_GoState(Game& game, int n) {
  shop* screen = game.first<shop>();
  if (!screen) return;
  // The state is set before the refresh so the texts are built for it, and the keeper's hook comes
  // last so that it finds the new screen in place.
  screen->_state = n;
  screen->_index = screen->_index_buy = screen->_index_sell = screen->_choice_state = 0;
  screen->buy_info_inst_y = screen->border_y1;
  game.each<shop_dialog_typer>([&game](shop_dialog_typer& line) { game.destroy(line); });
  Shop_RefreshTyper(game);
  Shop_CallEvent(game, n);
}

void Shop_RefreshTyper(Game& game, bool left, bool right, bool state, bool info) {
  shop* screen = game.first<shop>();
  if (!screen) return;
  // All four flags are overwritten on each call, so a part passed as false is unmarked even if an
  // earlier call marked it.
  screen->_typer_left_refresh = left;
  screen->_typer_right_refresh = right;
  screen->_typer_state_refresh = state;
  screen->_typer_info_refresh = info;
  game.user_event(*screen, SHOP_EVENT::REBUILD);
}

void Shop_ClearTyper(Game& game) {
  if (shop* screen = game.first<shop>()) game.user_event(*screen, SHOP_EVENT::CLEAR_TYPERS);
}

void Shop_CreateTyper(Game& game) {
  if (shop* screen = game.first<shop>()) game.user_event(*screen, SHOP_EVENT::CREATE_TYPERS);
}

}  // namespace hw
