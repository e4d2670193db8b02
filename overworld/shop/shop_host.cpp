/*
 * Answers the user events that the shop screen sends to its keeper, and fills in the test keeper's
 * texts, wares and topics. An event reaches the keeper through the screen's _host, and it is
 * dropped when either the screen or the keeper does not exist.
 */
#include "overworld/shop/shop_host.h"

#include <string>

#include "core/game.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog_typer.h"

namespace hw {

namespace {
constexpr int kGreeting = 0;
}  // namespace

void shop_host::on_user(int n) {
  if (n != kGreeting) return;
  Game& game = game_of(*this);
  if (rt::is_string(encounter_text)) {
    Shop_DialogStart(game, rt::as_string(encounter_text));
  } else {
    // step_greeting goes on to the menu only after a spoken line has ended, so a keeper without a
    // greeting must change the state here.
    Shop_GoState(game, SHOP_STATE::MENU);
  }
}

void shop_host_test::on_create() {
  shop_host::on_create();
  Game& game = game_of(*this);
  game.global.shop = 0;
  auto cls = [&game](const char* name) { return double(game.classes().find(name)); };
  encounter_text = -1.0;
  menu_text = std::string("* LOL");
  shop_item = {cls("item_quen"), cls("item_apple"), cls("item_cake"), cls("item_tollan")};
  buy_before_text = std::string("Buy&something?");
  buy_after_text = std::string("Oh,&that's&good.");
  buy_false_text_0 = std::string("Lack money.");
  buy_false_text_1 = std::string("Too much&Items.");
  sold_available = true;
  sold_false_text = std::string("* Refuse selling.");
  dialog_before_text = std::string("Dialog.");
  dialog_init = {cls("sdt_1_1"), cls("sdt_2_1"), cls("sdt_3_1"), cls("sdt_4_1")};
  exit_text = std::string("* Test.");
}

void Shop_CallEvent(Game& game, int n) {
  shop* screen = game.first<shop>();
  if (!screen) return;
  if (rt::Instance* host = game.find(screen->_host)) game.user_event(*host, n);
}

}  // namespace hw
