#pragma once
// The whole game, headless, standing in the lobby with the shop registry filled: probe wares
// priced 5, 40 and 120, and probe keepers (shop 1 buys and greets, shop 2 does not buy).
#include <string>
#include <vector>

#include "core/flags/flag_store.h"
#include "overworld/items/item.h"
#include "overworld/shop/shop.h"
#include "runtime/input.h"
#include "world/world_fixture.h"

namespace test {

inline constexpr int kProbeShop = 1;
inline constexpr int kNoBuyShop = 2;

template <int Price>
struct PricedWare : hw::item {
  void on_create() override {
    _price_buy = Price;
    _price_sell = Price / 5;
    _name = "Ware" + std::to_string(Price);
    _shop_description = "About " + std::to_string(Price);
  }
};

struct ProbeKeeper : hw::shop_host {
  void on_create() override;
};
struct NoBuyKeeper : ProbeKeeper {
  void on_create() override {
    ProbeKeeper::on_create();
    sold_available = false;
  }
};

// Keepers that break the rule that wares are items and topics are topics.
struct BadWareKeeper : ProbeKeeper {
  void on_create() override {
    ProbeKeeper::on_create();
    shop_item[2] = runtime().classes().find("sdt_1_1");
  }
};
struct BadTopicKeeper : ProbeKeeper {
  void on_create() override {
    ProbeKeeper::on_create();
    dialog_init[1] = runtime().classes().find("item_apple");
  }
};

struct ShopGame : WorldGame {
  ShopGame();
  // Enters shop `id` from the lobby; the screen stands after the room change.
  void open(double id = 0);
  hw::shop& screen() { return *game->first<hw::shop>(); }
  // Back to the lobby at once, for the next case of a table.
  void leave_now();
  // One frame with the key pressed, one with it released.
  void key(int k) { press({k}); }
  void keys(std::initializer_list<int> ks) {
    for (int k : ks) key(k);
  }
  // The text of a typer of the screen without its style prefix; "-" when it does not exist.
  std::string text(rt::InstanceId typer);
  // Runs frames until the keeper's line has typed out, then confirms it.
  void finish_line();
  void bag(const std::vector<std::string>& names);
  int bag_count();
  double gold() { return rt::as_number(hw::Flag_Get(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::GOLD)); }
  void set_gold(double g) { hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::GOLD, g); }
  double cls(const std::string& name) { return game->classes().find(name); }
  std::vector<std::string>& sounds() { return parts.audio->played; }
};

inline constexpr int kUp = rt::key::Up, kDown = rt::key::Down, kLeft = rt::key::Left, kRight = rt::key::Right,
                     kZ = rt::key::Z, kX = rt::key::X;

}  // namespace test
