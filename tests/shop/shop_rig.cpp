/*
 * Builds the world the shop tests share and gives them short steps for entering, leaving, reading
 * texts and filling the bag. The constructor registers the test classes, waits for the game to
 * come up, adds the probe shops and moves to the lobby. open and leave_now then go back and forth
 * between lobby and shop, and each runs the frames its room change needs.
 */
#include "shop/shop_rig.h"

#include "core/lists/item_list.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/shop_registry.h"
#include "overworld/shop/shop_travel.h"
#include "text/text_typer.h"

namespace test {

void ProbeKeeper::on_create() {
  hw::Game& g = hw::game_of(*this);
  auto cls = [&g](const char* name) { return double(g.classes().find(name)); };
  encounter_text = std::string("Welcome.");
  menu_text = std::string("* Probe menu");
  // Four rows with one ware twice, so rows 0 and 3 share a class and a price.
  shop_item = {cls("test_ware_5"), cls("test_ware_40"), cls("test_ware_120"), cls("test_ware_5")};
  buy_before_text = std::string("Before");
  buy_after_text = std::string("After");
  buy_false_text_0 = std::string("Poor");
  buy_false_text_1 = std::string("Full");
  sold_available = true;
  // Set although this keeper buys: NoBuyKeeper runs this function first and then turns just
  // sold_available off, so its refusal comes from here.
  sold_false_text = std::string("* No selling.");
  dialog_before_text = std::string("Topics");
  dialog_init = {cls("sdt_1_1"), cls("sdt_2_1"), cls("sdt_3_1"), cls("sdt_4_1")};
  exit_text = std::string("* Bye.");
}

ShopGame::ShopGame() {
  boot_and_settle([](hw::Game& g) {
    g.classes().add<PricedWare<5>, hw::item>("test_ware_5");
    g.classes().add<PricedWare<40>, hw::item>("test_ware_40");
    g.classes().add<PricedWare<120>, hw::item>("test_ware_120");
    g.classes().add<ProbeKeeper, hw::shop_host>("test_keeper");
    g.classes().add<NoBuyKeeper, hw::shop_host>("test_keeper_no_buy");
    g.classes().add<BadWareKeeper, hw::shop_host>("test_keeper_bad_ware");
    g.classes().add<BadTopicKeeper, hw::shop_host>("test_keeper_bad_topic");
  });
  // Gives up quietly after 100 frames if room_logo is not reached.
  for (int i = 0; i < 100 && room() != "room_logo"; ++i) frames(1);
  hw::Shop_Set(*game, kProbeShop, cls("test_keeper"), -4.0);
  hw::Shop_Set(*game, kNoBuyShop, cls("test_keeper_no_buy"), -4.0);
  game->room_goto(game->room_find("room_lobby"));
  // The lobby becomes the current room with this frame.
  frames(1);
}

void ShopGame::open(double id) {
  hw::Shop_Start(*game, id);
  frames(2);
}

void ShopGame::leave_now() {
  hw::Shop_End(*game);
  frames(2);
}

std::string ShopGame::text(rt::InstanceId id) {
  auto* typer = dynamic_cast<hw::text_typer*>(game->find(id));
  if (!typer) return "-";
  std::string t = typer->text();
  // The first prefix that matches is cut and the rest are not tried, so the order matters where
  // one begins like another.
  for (const std::string* prefix : {&screen()._pre_inst, &screen()._pre_inst_2, &screen()._pre_inst_3, &screen()._pre})
    if (t.starts_with(*prefix)) return t.substr(prefix->size());
  return t;
}

void ShopGame::finish_line() {
  // Each round runs 10 frames and a key press. It returns at once when no line is open, and
  // without an error after 300 rounds.
  for (int i = 0; i < 300 && game->count<hw::shop_dialog_typer>() > 0; ++i) {
    frames(10);
    key(kZ);
  }
}

void ShopGame::bag(const std::vector<std::string>& names) {
  // Writes the whole bag, so slots beyond the given names become -1 and nothing stays from an
  // earlier case.
  for (int i = 0; i < hw::kBagSize; ++i)
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ITEM + i,
                 i < static_cast<int>(names.size()) ? cls(names[i]) : -1.0);
}

int ShopGame::bag_count() { return hw::Item_GetNumber(*game); }

}  // namespace test
