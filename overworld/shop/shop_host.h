#pragma once
// Shopkeepers: everything that differs from shop to shop (texts, wares, talk topics). The shop
// screen runs the keeper's user event n as it enters state n: 0 the greeting, 1 to 5 hooks for
// the menu, Buy, Sell, Talk and Exit, which do nothing here.
#include <array>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace hw {

class Game;

inline constexpr int kShopWares = 4;
inline constexpr int kShopTopics = 4;
inline constexpr double kShopNone = -4;

class shop_host : public rt::Instance {
 public:
  // Texts are typer markup; a field that is no text shows nothing.
  rt::Value encounter_text = kShopNone;  // the greeting; no text goes straight to the menu
  rt::Value menu_text = kShopNone;
  double host_sprite = kShopNone;
  std::array<double, kShopWares> shop_item{kShopNone, kShopNone, kShopNone, kShopNone};  // item classes
  rt::Value buy_before_text = kShopNone;
  rt::Value buy_after_text = kShopNone;
  rt::Value buy_false_text = kShopNone;  // declared, read by nothing
  bool sold_available = false;       // whether the keeper buys from the player
  rt::Value sold_before_text = kShopNone, sold_choice_text = kShopNone, sold_after_text = kShopNone;  // read by nothing
  rt::Value sold_false_text = kShopNone;
  std::array<double, kShopTopics> dialog_init{kShopNone, kShopNone, kShopNone, kShopNone};  // topics before any talk
  std::array<double, kShopTopics> dialog{kShopNone, kShopNone, kShopNone, kShopNone};       // topics offered now
  rt::Value exit_text = kShopNone;
  // Declared by the keeper classes themselves.
  rt::Value buy_false_text_0 = kShopNone;  // too little gold
  rt::Value buy_false_text_1 = kShopNone;  // the bag is full
  rt::Value dialog_before_text = kShopNone;

  void on_user(int n) override;
  void on_draw() override {}
};

// The game's one keeper, shop 0's; its texts exist in English only.
class shop_host_test : public shop_host {
 public:
  void on_create() override;
};

// Runs user event n of the screen's keeper.
void Shop_CallEvent(Game& game, int n);

}  // namespace hw
