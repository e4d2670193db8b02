/*
 * Checks the bag, the equipment, the storage boxes and the phone list, along with the data and
 * operations of the item and phone classes they hold. The lists live in the game's static flags as
 * class ids. The tests set up a list, change it through the list functions and read it back, so
 * packing, refusals and limits show in the result. The fixture registers extra classes of its own
 * to tell items, phones and other classes apart.
 */
#include "core/lists/box_list.h"
#include "core/lists/class_kind.h"
#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "flags/game_fixture.h"
#include "overworld/items/item_classes.h"
#include "overworld/items/phone.h"

using namespace hw;

namespace {
// A child two levels below `item`, and a class that is no item, to test kinds by root ancestor.
struct item_apple_golden : item_apple {};
struct not_an_item : rt::Instance {};
struct phone_test_friend : phone {};
// Items with the base class's data and operations only.
struct item_bare : item {};
// A second bare class lets a test see which of two otherwise equal entries an operation removed.
struct item_bare_too : item {};
}  // namespace

struct Lists : test::GameFixture {
  // Class ids are kept as doubles because flags and list entries hold numbers. These initialisers
  // run after the base fixture is built, so game is ready for the registrations below.
  double P = cls("item_apple"), Q = cls("item_cake"), R = cls("item_vuz");
  double golden = game.classes().add<item_apple_golden, item_apple>("item_apple_golden");
  double stranger = game.classes().add<not_an_item, rt::Instance>("not_an_item");
  double caller = game.classes().add<phone_test_friend, phone>("phone_test_friend");
  double bare = game.classes().add<item_bare, item>("item_bare");
  double bare_too = game.classes().add<item_bare_too, item>("item_bare_too");

  // Writes the flags directly and so skips the checks of Item_Set, which lets a test plant gaps
  // and refused values such as -4. Pass at most eight entries: a ninth would be written past the
  // bag's slots.
  void bag(std::initializer_list<double> entries) {
    int i = 0;
    for (double e : entries) Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::ITEM + i++, e);
    for (; i < 8; ++i) Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::ITEM + i, -1.0);
  }
  std::vector<double> bag_now() {
    std::vector<double> v;
    for (int i = 0; i < 8; ++i) v.push_back(rt::as_number(Item_Get(game, i)));
    return v;
  }
};

TEST_F(Lists, KindTestsGoByRootAncestor) {
  EXPECT_TRUE(Item_IsValid(game, cls("item")));
  EXPECT_TRUE(Item_IsValid(game, golden));
  EXPECT_FALSE(Item_IsValid(game, stranger));
  EXPECT_FALSE(Item_IsValid(game, caller));
  EXPECT_TRUE(Phone_IsValid(game, caller));
  // Neither a negative id nor a fraction is rounded to a class, and a string is not looked up as a
  // class name.
  EXPECT_FALSE(Item_IsValid(game, -4.0));
  EXPECT_FALSE(Item_IsValid(game, P + 0.5));
  EXPECT_FALSE(Item_IsValid(game, std::string("item_apple")));
  // The climb goes from the golden apple over item_apple to item. The root itself has no parent
  // and gives -1, as an unknown id does, so Item_IsValid has to accept item separately.
  EXPECT_EQ(Object_GetBaseParent(game, golden), cls("item"));
  EXPECT_EQ(Object_GetBaseParent(game, cls("item")), -1);
  EXPECT_EQ(Object_GetBaseParent(game, 99999), -1);
}

TEST_F(Lists, BagStaysPackedAfterRemovalsAndStores) {
  bag({P, Q, R});
  EXPECT_TRUE(Item_Remove(game, 0));
  EXPECT_EQ(bag_now(), (std::vector<double>{Q, R, -1, -1, -1, -1, -1, -1}));
  // Slot 5 is already empty, so there is nothing to remove. The three stores below fail for an id
  // that is no class, a slot past the last one (7) and a class that is no item.
  EXPECT_FALSE(Item_Remove(game, 5));
  EXPECT_FALSE(Item_Set(game, 3, -4.0));
  EXPECT_FALSE(Item_Set(game, 8, P));
  EXPECT_FALSE(Item_Set(game, 1, stranger));

  bag({P, -4, Q, -1, 0});
  Item_Update(game);
  // Q moves from slot 2 into the place of the -4 and leaves -1 behind. The 0 in slot 4 is neither
  // moved nor cleared.
  EXPECT_EQ(bag_now(), (std::vector<double>{P, Q, -1, -1, 0, -1, -1, -1}));
  bag({-1, -1, -1, -1, -1, golden});
  Item_Update(game);
  // A single call carries an item over five empty slots to the front.
  EXPECT_EQ(bag_now(), (std::vector<double>{golden, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(Lists, AddingToTheBag) {
  bag({P});
  EXPECT_TRUE(Item_Add(game, stranger));  // refused by the store, still true
  EXPECT_EQ(Item_GetNumber(game), 1);
  EXPECT_TRUE(Item_Add(game, Q));
  EXPECT_EQ(Item_Get(game, 1), rt::Value(Q));
  bag({P, P, P, P, P, P, P, P});
  EXPECT_FALSE(Item_Add(game, Q));
  EXPECT_EQ(Item_GetNumber(game), 8);
  // A slot below the range reads as empty, so callers get -1 and not a neighbouring flag.
  EXPECT_EQ(Item_Get(game, -1), rt::Value(-1.0));
}

TEST_F(Lists, EquipmentNeedsAnItem) {
  double shield = cls("item_shield");
  EXPECT_TRUE(Item_SetArmor(game, shield));
  EXPECT_EQ(Item_GetArmor(game), rt::Value(shield));
  EXPECT_EQ(Item_Get(game, 0), rt::Value(cls("item_quen")));  // nothing taken from the bag
  EXPECT_FALSE(Item_SetWeapon(game, stranger));
  EXPECT_EQ(Item_GetWeapon(game), rt::Value(cls("item_knife")));
}

TEST_F(Lists, BoxesPackEachByItself) {
  // Box 1 starts ten flags after box 0, so its slot i is BOX + 10 + i. It is filled with -4, which
  // counts as free just as -1 does.
  for (int i = 0; i < 10; ++i) Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::BOX + 10 + i, -4.0);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::BOX + 10, P);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::BOX + 11, Q);
  // Remembered to show that packing box 1 does not shift its neighbour.
  rt::Value box0_first = Box_Get(game, 0, 0);
  EXPECT_TRUE(Box_Remove(game, 1, 0));
  EXPECT_EQ(Box_Get(game, 1, 0), rt::Value(Q));
  EXPECT_EQ(Box_Get(game, 1, 1), rt::Value(-1.0));
  EXPECT_TRUE(Box_Add(game, 1, R));
  EXPECT_EQ(Box_Get(game, 1, 1), rt::Value(R));
  EXPECT_EQ(Box_GetNumber(game, 1), 2);
  EXPECT_EQ(Box_Get(game, 0, 0), box0_first);
  EXPECT_EQ(Box_GetNumber(game, 0), 8);
  EXPECT_FALSE(Box_Add(game, 2, R));
  EXPECT_FALSE(Box_Add(game, 1, stranger));
  EXPECT_FALSE(Box_Remove(game, 1, 5));
  // Slots run from 0 to 9; slot 10 reads as empty.
  EXPECT_EQ(Box_Get(game, 1, 10), rt::Value(-1.0));
  EXPECT_EQ(Box_GetNumber(game, 5), 0);
  // Box 0 began with eight entries, so two more fit and the third is refused.
  EXPECT_TRUE(Box_Add(game, 0, P));
  EXPECT_TRUE(Box_Add(game, 0, P));
  EXPECT_FALSE(Box_Add(game, 0, P));  // full at ten
}

TEST_F(Lists, ClassDataComesFromShortLivedInstances) {
  EXPECT_EQ(Item_GetName(game, cls("item")), "Item Name");
  EXPECT_EQ(Item_GetInfo(game, bare), "{font 1}Item Info{font 0}");
  EXPECT_EQ(Item_GetSellGold(game, bare), rt::Value(0.0));
  EXPECT_EQ(Item_GetName(game, stranger), "");
  // A class that is no item answers with a string value, while a bare item answers with the number
  // 0, so a caller can't count on a number.
  EXPECT_EQ(Item_GetSellGold(game, stranger), rt::Value(std::string()));
  EXPECT_EQ(Phone_GetName(game, cls("phone")), "Phone");
  EXPECT_EQ(Phone_GetName(game, P), "");
  EXPECT_EQ(game.count(game.classes().find("item")), 0);
  EXPECT_EQ(game.count(game.classes().find("phone")), 0);
}

TEST_F(Lists, CallEventRunsTheOperationOnANewInstance) {
  // The bag's last slot is 7, so slot 8 is refused before an instance is left behind.
  EXPECT_FALSE(Item_CallEvent(game, P, ITEM_EVENT::DROP, 8));
  EXPECT_FALSE(Item_CallEvent(game, stranger, ITEM_EVENT::USE));
  EXPECT_EQ(game.count(game.classes().find("item")), 0);

  bag({bare, bare_too, R});
  EXPECT_TRUE(Item_CallEvent(game, bare_too, ITEM_EVENT::DROP, 1));  // the base drop removes the item
  EXPECT_EQ(bag_now(), (std::vector<double>{bare, R, -1, -1, -1, -1, -1, -1}));
  // Slot -1 is accepted here, so an operation can run for an item that is in no bag slot.
  EXPECT_TRUE(Item_CallEvent(game, bare, ITEM_EVENT::INFO, -1));
  EXPECT_TRUE(Item_CallEvent(game, bare, ITEM_EVENT::USE, 0));  // the base use changes nothing
  EXPECT_EQ(Item_GetNumber(game), 2);
  EXPECT_EQ(game.count(game.classes().find("item")), 0);

  EXPECT_TRUE(Item_CallEvent(game, bare, 5, 0));  // an operation the item lacks leaves the instance
  // The lookup goes by the item class, so the cast holds; the null check has to come before the
  // slot is read.
  auto* left = static_cast<item*>(game.first(game.classes().find("item")));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->_item_slot, 0);

  EXPECT_TRUE(Phone_CallEvent(game, caller, PHONE_EVENT::CALL, 3));
  EXPECT_FALSE(Phone_CallEvent(game, P, PHONE_EVENT::CALL));
  EXPECT_EQ(game.count(game.classes().find("phone")), 0);
}

TEST_F(Lists, PhoneListPacksLikeTheBag) {
  EXPECT_EQ(Phone_GetNumber(game), 0);
  EXPECT_TRUE(Phone_Add(game, caller));
  EXPECT_TRUE(Phone_Add(game, cls("phone")));
  EXPECT_TRUE(Phone_Remove(game, 0));
  EXPECT_EQ(Phone_Get(game, 0), rt::Value(cls("phone")));
  EXPECT_EQ(Phone_Get(game, 1), rt::Value(-1.0));
  // An item is refused by the phone list, and the entry in slot 0 would otherwise be overwritten.
  EXPECT_FALSE(Phone_Set(game, 0, P));
}

TEST(ItemTexts, MarkupBuilders) {
  EXPECT_EQ(Item_GetTextHeal(40.0), "&{define `HP` 40}");
  // The value is beyond 32 bits and must appear in full, without an exponent. Passing false drops
  // the leading &.
  EXPECT_EQ(Item_GetTextHeal(9999999999.0, false), "{define `HP` 9999999999}");
  EXPECT_EQ(Item_GetTextEat("Apple"), "{define `ITEM` `Apple`}");
  EXPECT_EQ(Item_GetTextEquip("Knife"), "{define `ITEM` `Knife`}");
}
