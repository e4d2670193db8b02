// What the lists read from short-lived instances, the class names as save data, and the pages
// that wait for the battle.
#include "core/lists/box_list.h"
#include "core/lists/phone_list.h"
#include "core/lists/short_lived.h"
#include "core/save/ini_mirror.h"
#include "items/item_rig.h"
#include "runtime/files/ini_file.h"
#include "support/headless_runtime.h"

namespace test {
namespace {

// The order matters: the mirror test stores these names slot by slot and expects them back in the
// same sequence.
const std::vector<std::string> kItemClasses = {
    "item_knife", "item_locket", "item_shield", "item_quen", "item_apple", "item_cake", "item_tollan",
    "item_ferrow", "item_dorrit", "item_zeblin", "item_orvak", "item_vuz", "item_11454", "item_qeb",
    "item_steak", "item_noodles", "item_nimbra_cinderveld_fruit", "item_nimbra_corn", "item_nimbra_pepper",
    "item_nimbra_cyber_milktea", "item_nimbra_jn", "item_nimbra_vorn", "item_nimbra_pym"};

TEST(ItemClassData, names_labels_and_prices_by_language) {
  // Holds the expected texts for both languages side by side, so one row checks a class under
  // language 0 (English) and language 1 (Chinese). The selling price is the same in both.
  struct Case {
    const char* cls;
    const char *name_en, *name_zh, *info_en, *info_zh;
    double sell;
  };
  const Case cases[] = {
      {"item_knife", "{font 1}Real Knife", "{font 0}真正的刀{font 0}", "{font 1}Item Info{font 0}", "{font 1}Item Info{font 0}", 0},
      {"item_shield", "Shield", "{font 0}盾{font 0}", "{font 1}An armor{font 0}", "{font 0}护甲{font 0}", 30},
      {"item_cake", "{font 0}Cake", "{font 0}蛋糕{font 0}", "{font 1}{color `lime`}+Full HP", "{color `lime`}+{font 0}满{font 1}HP", 0},
      {"item_ferrow", "Ferrow", "Ferrow", "{font 1}{color `lime`}+26 HP", "{font 1}{color `lime`}+26 HP", 0},
      {"item_11454", "29 59 14 6C", "29 59 14 6C", "{font 1}{color `yellow`}+30 MaxHP", "{font 1}{color `yellow`}+30 HP上限", 0},
      {"item_nimbra_cinderveld_fruit", "Cinderveld Fruit", "热袋水果", "{color `lime`}+80 HP", "{color `lime`}+80 HP", 0},
  };
  for (double language : {0.0, 1.0}) {
    // A new game for each language, so nothing read under one can carry over to the other.
    ItemRig rig(language);
    for (const Case& c : cases) {
      const double cls = rig.cls(c.cls);
      EXPECT_EQ(hw::Item_GetName(rig.game, cls), language == 0 ? c.name_en : c.name_zh) << c.cls;
      EXPECT_EQ(hw::Item_GetInfo(rig.game, cls), language == 0 ? c.info_en : c.info_zh) << c.cls;
      EXPECT_EQ(hw::Item_GetSellGold(rig.game, cls), rt::Value(c.sell)) << c.cls;
    }
    // The getters read from short-lived instances of the item classes; none may be left behind
    // after all those calls.
    EXPECT_EQ(rig.item_instances(), 0);
  }
}

TEST(ItemClassData, shop_fields_and_the_steaks_serious_name) {
  for (double language : {0.0, 1.0}) {
    ItemRig rig(language);
    // Reads a field by name from the class itself, for fields that are checked here without a
    // getter of their own.
    auto field = [&](const char* cls, const char* name) {
      return hw::read_class_field(rig.game, static_cast<rt::ClassId>(rig.cls(cls)), name);
    };
    const bool en = language == 0;
    EXPECT_EQ(field("item_shield", "_price_buy"), rt::Value(40.0));
    EXPECT_EQ(field("item_shield", "_shop_description"),
              rt::Value(std::string(en ? "{font 1}Shield&Can use by&pressing [space]&in battle" : "盾&可以在战斗&中按住[空格]&来使用")));
    // The serious name is translated, while the plain short name below is the same text in both
    // languages.
    EXPECT_EQ(field("item_steak", "_name_short_serious"), rt::Value(std::string(en ? "Steak" : "牛排")));
    EXPECT_EQ(field("item_steak", "_name_short"), rt::Value(std::string("Short Name")));
    EXPECT_EQ(field("item_apple", "_shop_description"), rt::Value(std::string("[SHOP& DESC& HERE]")));
  }
}

TEST(ItemClassData, every_class_name_survives_the_ini_mirror) {
  // Declared before the games, so it outlives both of them.
  ScratchDir dir;
  ItemRig saved;
  for (int i = 0; i < 28; ++i) {
    // Slots fill the bag first and then run on into the boxes, whose flags start again from BOX.
    // With a bag of 8, i = 7 is the last bag slot and i = 8 is the first box slot.
    const int slot = i < hw::kBagSize ? hw::FLAG_STATIC::ITEM + i : hw::FLAG_STATIC::BOX + i - hw::kBagSize;
    // There are 23 names for 28 slots, so the last five are stored as -1, the mark of an empty
    // slot.
    const double cls = i < static_cast<int>(kItemClasses.size()) ? saved.cls(kItemClasses[i]) : -1.0;
    hw::Flag_Set(saved.game, hw::FLAG_TYPE::STATIC, slot, cls);
  }
  hw::Phone_Add(saved.game, saved.cls("phone_hessa"));
  ASSERT_TRUE(hw::ini_Save(saved.game));
  rt::IniFile file;
  ASSERT_TRUE(file.load(hw::ini_GetPath(0)));
  // The file must hold the class names as text, since a class number means something only within
  // the game that registered it.
  for (const std::string& name : kItemClasses) EXPECT_NE(file.text().find(name), std::string::npos) << name;

  // A second game that shares nothing with the first but the saved file, so what it holds must
  // have come from there.
  ItemRig loaded;
  hw::ini_Load(loaded.game);
  std::vector<std::string> names;
  for (int i = 0; i < hw::kBagSize; ++i) names.push_back(loaded.name_of(rt::as_number(hw::Item_Get(loaded.game, i))));
  for (int box = 0; box < 2; ++box)
    for (int i = 0; i < 10; ++i) names.push_back(loaded.name_of(rt::as_number(hw::Box_Get(loaded.game, box, i))));
  // Reading back gives the bag, then box 0, then box 1. The empty slots come last and read as "-",
  // so cutting the list to 23 drops just those.
  names.resize(kItemClasses.size());
  EXPECT_EQ(names, kItemClasses);
  // The class is looked up again in the loaded game instead of reusing the number from the saved
  // one.
  EXPECT_EQ(hw::Phone_Get(loaded.game, 0), rt::Value(loaded.cls("phone_hessa")));
}

TEST(ItemClassData, in_a_battle_the_pages_wait_in_the_queue_and_no_box_opens) {
  ItemRig rig;
  // The battle has to exist before the items are called, as it decides whether pages open a box or
  // stay queued.
  rig.enter_battle();
  rig.bag({"item_apple", "item_knife"});
  // Both calls name slot 0. INFO leaves the apple in the bag and USE takes it out, which moves the
  // knife up to slot 0 for the DROP that follows.
  for (int event : {hw::ITEM_EVENT::INFO, hw::ITEM_EVENT::USE}) ASSERT_TRUE(rig.call("item_apple", event, 0));
  ASSERT_TRUE(rig.call("item_knife", hw::ITEM_EVENT::DROP, 0));
  // Three events leave two pages, so not every event adds one.
  EXPECT_EQ(rig.pages().size(), 2u);
  EXPECT_FALSE(rig.box_open());
  EXPECT_TRUE(rig.bag_now().empty());
  EXPECT_EQ(rig.item_instances(), 0);
}

}  // namespace
}  // namespace test
