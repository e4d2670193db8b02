// The screen's states by key: where the heart goes, what is bought and sold, what sounds.
#include "core/lists/item_list.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "shop/shop_rig.h"

namespace {

using namespace test;

// Drives the shop screen by key presses and compares its state, sub-state, heart index, gold, bag
// and sounds with tables. Each case opens a new visit with a known bag and purse, presses its
// keys, checks, and leaves for the lobby so that the next case can enter again. The probe keeper
// offers four wares, at 5, 40, 120 and 5 gold, so row 4 of the buy list is Exit.
struct ScreenMoves : ShopGame {
  // The probe shop with its greeting heard, `items` wares of 40 (sold for 8) in the bag.
  void open_probe(int items, double gold_now = 50) {
    // Round brackets make `items` copies of one name; zero gives an empty bag.
    bag(std::vector<std::string>(static_cast<std::size_t>(items), "test_ware_40"));
    set_gold(gold_now);
    open(kProbeShop);
    finish_line();
    frames(1);
    // Cleared last, so that whatever played during entry and greeting does not count for the case.
    sounds().clear();
  }
  bool bought_sound() {
    for (const std::string& s : sounds())
      if (s == "snd_buy_item") return true;
    return false;
  }
};

// One row: the bag and gold at the start, the keys in order, then what `_state`, `_choice_state`,
// `_index`, the gold and the bag must be after the last key.
struct Case {
  const char* what;
  int items;
  double gold_before;
  std::vector<int> keys;
  int state, sub, index;
  double gold_after;
  int items_after;
  bool sound;
};

constexpr int kMenu = hw::SHOP_STATE::MENU, kBuy = hw::SHOP_STATE::BUY, kSell = hw::SHOP_STATE::SELL,
              kExit = hw::SHOP_STATE::EXIT;

// In Buy the sub-state is 0 in the list, 1 in the question, 2 after a purchase, 3 for too little
// gold and 4 for a full bag. Buying the first ware takes 5 from 50 and leaves 45 with 4 items;
// selling a ware of 40 pays 40 / 5 = 8 and leaves 58 with 2. With both obstacles present, 8 items
// and a price of 120, the answer is 3, so gold is checked before room in the bag.
TEST_F(ScreenMoves, keys_move_the_heart_buy_and_sell_as_the_table_says) {
  const Case cases[] = {
      {"menu up wraps to Exit", 3, 50, {kUp}, kMenu, 0, 3, 50, 3, false},
      {"menu cancel does nothing", 3, 50, {kX}, kMenu, 0, 0, 50, 3, false},
      {"Buy opens on the first ware", 3, 50, {kZ}, kBuy, 0, 0, 50, 3, false},
      {"the list wraps up to Exit", 3, 50, {kZ, kUp}, kBuy, 0, 4, 50, 3, false},
      {"a ware asks", 3, 50, {kZ, kZ}, kBuy, 1, 0, 50, 3, false},
      {"yes buys", 3, 50, {kZ, kZ, kZ}, kBuy, 2, 0, 45, 4, true},
      {"no goes back", 3, 50, {kZ, kZ, kDown, kZ}, kBuy, 0, 0, 50, 3, false},
      {"cancel in the question goes back", 3, 50, {kZ, kZ, kX}, kBuy, 0, 0, 50, 3, false},
      {"too little gold", 3, 50, {kZ, kDown, kDown, kZ}, kBuy, 3, 2, 50, 3, false},
      {"a full bag", 8, 50, {kZ, kZ}, kBuy, 4, 0, 50, 8, false},
      {"a full bag and too little gold tells the gold", 8, 50, {kZ, kDown, kDown, kZ}, kBuy, 3, 2, 50, 8, false},
      {"cancel leaves Buy on Buy", 3, 50, {kZ, kX}, kMenu, 0, 0, 50, 3, false},
      {"Exit leaves Buy on Buy", 3, 50, {kZ, kUp, kZ}, kMenu, 0, 0, 50, 3, false},
      {"Sell opens on slot 0", 3, 50, {kDown, kZ}, kSell, 0, 0, 50, 3, false},
      {"an item asks", 3, 50, {kDown, kZ, kZ}, kSell, 1, 0, 50, 3, false},
      {"yes sells and the heart goes to the last item", 3, 50, {kDown, kZ, kZ, kZ}, kSell, 0, 1, 58, 2, true},
      {"no keeps the item", 3, 50, {kDown, kZ, kZ, kRight, kZ}, kSell, 0, 0, 50, 3, false},
      {"the last item sold leaves Exit", 1, 50, {kDown, kZ, kZ, kZ}, kSell, 0, hw::kShopSellExit, 58, 0, true},
      {"an empty bag offers only Exit", 0, 50, {kDown, kZ}, kSell, 0, hw::kShopSellExit, 50, 0, false},
      {"Exit of an empty bag goes to Buy", 0, 50, {kDown, kZ, kZ}, kMenu, 0, 0, 50, 0, false},
      {"cancel leaves Sell on Sell", 3, 50, {kDown, kZ, kX}, kMenu, 0, 1, 50, 3, false},
      {"Exit leaves Sell on Sell", 3, 50, {kDown, kZ, kUp, kZ}, kMenu, 0, 1, 50, 3, false},
      {"cancel leaves Talk on Talk", 3, 50, {kDown, kDown, kZ, kX}, kMenu, 0, 2, 50, 3, false},
      {"Exit leaves Talk on Buy", 3, 50, {kDown, kDown, kZ, kUp, kZ}, kMenu, 0, 0, 50, 3, false},
      {"Exit says goodbye", 3, 50, {kUp, kZ}, kExit, 0, 0, 50, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_probe(c.items, c.gold_before);
    for (int k : c.keys) key(k);
    EXPECT_EQ(screen()._state, c.state);
    EXPECT_EQ(screen()._choice_state, c.sub);
    EXPECT_EQ(screen()._index, c.index);
    EXPECT_EQ(gold(), c.gold_after);
    EXPECT_EQ(bag_count(), c.items_after);
    EXPECT_EQ(bought_sound(), c.sound);
    leave_now();
  }
}

// Five items: slots 0, 2, 4 on the left, 1, 3 on the right, Exit below.
TEST_F(ScreenMoves, the_sell_grid_of_five_items) {
  struct Move {
    int from;
    int key;
    int to;
  };
  // Slot 5 is empty, so Right from 4 stays put and Down from 3 goes to Exit. Up from Exit lands on
  // the last item, 4, and Up from 0 wraps to Exit, while Down from Exit does not wrap.
  for (const Move& m : {Move{3, kDown, hw::kShopSellExit}, Move{hw::kShopSellExit, kUp, 4}, Move{4, kRight, 4},
                        Move{4, kLeft, 4}, Move{2, kRight, 3}, Move{1, kLeft, 0}, Move{0, kUp, hw::kShopSellExit},
                        Move{3, kUp, 1}, Move{hw::kShopSellExit, kDown, hw::kShopSellExit}, Move{2, kDown, 4}}) {
    SCOPED_TRACE(testing::Message() << m.from << " key " << m.key);
    open_probe(5);
    keys({kDown, kZ});
    // The heart is placed by hand, so each move is tested without relying on the others.
    screen()._index = m.from;
    key(m.key);
    EXPECT_EQ(screen()._index, m.to);
    leave_now();
  }
  open_probe(5);
  // Slot 1 is sold here and four items stay, so the heart at 3 shows that it jumps to the last
  // item instead of staying on the sold slot.
  keys({kDown, kZ, kRight, kZ, kZ});
  EXPECT_EQ(bag_count(), 4);
  EXPECT_EQ(screen()._index, 3);
}

// A keeper that does not buy answers Sell with its line and goes back to the menu on Buy.
TEST_F(ScreenMoves, a_keeper_that_does_not_buy_refuses_with_its_line) {
  bag({"test_ware_40"});
  open(kNoBuyShop);
  finish_line();
  frames(1);
  keys({kDown, kZ});
  // One more frame lets the keeper's line appear before it is looked up.
  frames(1);
  auto* line = game->first<hw::shop_dialog_typer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text, "* No selling.");
  finish_line();
  frames(1);
  EXPECT_EQ(screen()._state, kMenu);
  EXPECT_EQ(screen()._index, 0);
  // The ware is still in the bag: the refusal comes before any item can be chosen.
  EXPECT_EQ(bag_count(), 1);
}

}  // namespace
