// The items whose use does more than heal: dorrit and zeblin step by step, and the shield.
#include "items/item_rig.h"
#include "support/headless_runtime.h"

namespace test {
namespace {

using hw::ITEM_EVENT::DROP;
using hw::ITEM_EVENT::INFO;
using hw::ITEM_EVENT::USE;

// The three endings a dorrit can report. Full replaces the usual text when the use ends in a full
// heal, Plain is the ordinary result, and Lucky appears when the draw from 1 to 100 is 5 or less
// in a karma fight.
const std::string kDorritFull = "* You ate Dorrit.{sleep 20}&* Your HP was maxed out.";
const std::string kDorritPlain = "* You ate Dorrit.{sleep 20}&* You lost 1 HP.{sleep 20}&* Your KR was cleared.";
const std::string kDorritLucky =
    "* You ate Dorrit.{sleep 20}&* You lost 1 HP.{pause}{clear}&* He is believe in you,&  your KR disappeared!";
const std::string kZeblinShort = "* You ate Zeblin.{sleep 20}&* You lost 1 HP.";

// Seeds the generator so that its next draw from 1 to 100 passes `wanted`.
template <class Wanted>
void seed_for_draw(ItemRig& rig, Wanted wanted) {
  // Tries seeds from 0 upward. The predicate must accept at least one number from 1 to 100, or the
  // loop does not end.
  for (std::uint32_t seed = 0;; ++seed) {
    rig.game.random().set_seed(seed);
    // The trial draw has moved the generator on, so the same seed is set again to make that draw
    // come next. Callers seed after the bag and stats are ready and must not draw anything before
    // the call under test.
    if (wanted(rig.game.random().integer_range(1, 100))) return rig.game.random().set_seed(seed);
  }
}

// Members are built in this order and destroyed in reverse, so the scratch directory exists for
// the whole life of the rig.
struct SpecialItems : ::testing::Test {
  ScratchDir dir;
  ItemRig rig;
  double hp() { return hp_after_heals(rig.game); }
  double kr() const { return hw::Player_GetKR(rig.game); }
};

// Each case holds the HP and KR before the use, with a maximum of 20, and the page and HP after
// it. For the plain case, 15 loses 1 and the 3 KR are added to HP: 15 - 1 + 3 = 17, leaving KR at
// 0.
TEST_F(SpecialItems, dorrit_says_what_the_use_ends_in) {
  struct Case {
    double hp, kr;
    std::string page;
    double hp_after;
  };
  // At 11 with no KR the lost HP brings it to 10, which heals fully: the page says so.
  for (const Case& c : {Case{10, 0, kDorritFull, 20}, Case{11, 0, kDorritFull, 20}, Case{15, 3, kDorritPlain, 17}}) {
    ItemRig fresh;
    fresh.bag({"item_dorrit"});
    fresh.stats(c.hp, 20, c.kr);
    // A draw above 5 keeps the lucky ending out, which would change the page and switch karma off.
    seed_for_draw(fresh, [](long long draw) { return draw > 5; });
    fresh.game.global.kr = true;
    ASSERT_TRUE(fresh.call("item_dorrit", USE, 0));
    EXPECT_EQ(fresh.pages(), std::vector<std::string>{c.page}) << c.hp;
    EXPECT_EQ(hp_after_heals(fresh.game), c.hp_after) << c.hp;
    EXPECT_EQ(hw::Player_GetKR(fresh.game), 0) << c.hp;
    // An ordinary dorrit empties the KR but leaves the karma mode on. Only the lucky draw in the
    // next test turns it off.
    EXPECT_TRUE(fresh.game.global.kr);
    EXPECT_TRUE(fresh.bag_now().empty());
  }
}

// The same 15 HP and 3 KR as the plain case above, so HP again ends at 17. What the lucky draw
// changes is the page and the global karma switch.
TEST_F(SpecialItems, a_lucky_dorrit_in_a_karma_fight_ends_the_karma) {
  rig.stats(15, 20, 3);
  rig.game.global.kr = true;
  seed_for_draw(rig, [](long long draw) { return draw <= 5; });
  ASSERT_TRUE(rig.call("item_dorrit", USE));
  EXPECT_EQ(rig.pages(), std::vector<std::string>{kDorritLucky});
  EXPECT_EQ(hp(), 17);
  EXPECT_EQ(kr(), 0);
  EXPECT_FALSE(rig.game.global.kr);
}

TEST_F(SpecialItems, zeblin_buys_invincible_frames_only_in_a_battle_without_karma) {
  rt::Instance& battle = rig.enter_battle();
  // Starting from 4 and not 0 shows that the use adds its frames to the time left; setting the
  // field to 1, 2 or 3 would make the difference negative.
  battle.set_field("_player_temp_inv", 4.0);
  rig.stats(10, 20, 0);
  ASSERT_TRUE(rig.call("item_zeblin", USE));
  const double frames = battle.get_number("_player_temp_inv") - 4;
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 3);
  // Converted to int first, because std::to_string on a double would give text like 2.000000,
  // which the page does not contain.
  const std::string count = std::to_string(static_cast<int>(frames));
  EXPECT_EQ(rig.pages(), std::vector<std::string>{"* You ate Zeblin.{sleep 20}&* You lost 1 HP.{pause}{clear}* You have " +
                                                  count + " frame more&  invincible time now!"});
  EXPECT_EQ(hp(), 9);

  // The first page would otherwise still be in the queue when the second use is checked.
  hw::Dialog_Clear(rig.game);
  // Second use in the same battle, now with karma on: the HP cost remains, 9 to 8, but no frames
  // are added and the page leaves them out.
  rig.game.global.kr = true;
  ASSERT_TRUE(rig.call("item_zeblin", USE));
  EXPECT_EQ(rig.pages(), std::vector<std::string>{kZeblinShort});
  EXPECT_EQ(battle.get_number("_player_temp_inv"), 4 + frames);
  EXPECT_EQ(hp(), 8);
}

TEST_F(SpecialItems, zeblin_in_chinese_names_the_frames_too) {
  ItemRig chinese(1);
  chinese.enter_battle();
  // Foretells the random frame count: seed, make the same 1 to 3 draw, then seed again for the
  // use. This holds only while that draw is the first one zeblin makes, and entering the battle
  // comes earlier so it cannot use the draw up.
  chinese.game.random().set_seed(3);
  const long long frames = chinese.game.random().integer_range(1, 3);
  chinese.game.random().set_seed(3);
  ASSERT_TRUE(chinese.call("item_zeblin", USE));
  EXPECT_EQ(chinese.pages(), std::vector<std::string>{"* 你吃了Zeblin。{sleep 20}&* 你失去了1点HP。{pause}{clear}* 你现在多了" +
                                                      std::to_string(frames) + "帧的无敌时间!"});
}

TEST_F(SpecialItems, zeblin_at_1_hp_kills_only_in_a_battle) {
  rig.stats(1, 20, 0);
  ASSERT_TRUE(rig.call("item_zeblin", USE));
  EXPECT_EQ(hp(), 1) << "outside a battle the last HP stays";
  // The page still speaks of a lost HP, although HP stays at 1 here.
  EXPECT_EQ(rig.pages(), std::vector<std::string>{kZeblinShort});
  rig.enter_battle();
  ASSERT_TRUE(rig.call("item_zeblin", USE));
  EXPECT_EQ(hp(), 0);
}

TEST_F(SpecialItems, the_shield_frees_its_own_slot_before_the_old_armor_comes_back) {
  // Eight items fill the bag. The old armor fits only if the shield leaves slot 3 first: 8 to 7,
  // then back to 8 with the locket.
  rig.bag({"item_apple", "item_apple", "item_apple", "item_shield", "item_cake", "item_cake", "item_cake", "item_vuz"});
  ASSERT_TRUE(rig.call("item_shield", USE, 3));
  EXPECT_EQ(hw::Item_GetArmor(rig.game), rt::Value(rig.cls("item_shield")));
  // The items behind slot 3 each move up one place and the locket lands in slot 7, which the calls
  // below use.
  EXPECT_EQ(rig.bag_now(), (std::vector<std::string>{"item_apple", "item_apple", "item_apple", "item_cake", "item_cake",
                                                     "item_cake", "item_vuz", "item_locket"}));
  EXPECT_EQ(rig.sounds(), std::vector<std::string>{"snd_item_equip"});

  // The old armor at the bag's end: use and info do nothing, drop removes it without a page.
  for (int event : {USE, INFO}) ASSERT_TRUE(rig.call("item_locket", event, 7));
  EXPECT_EQ(rig.bag_now().back(), "item_locket");
  ASSERT_TRUE(rig.call("item_locket", DROP, 7));
  EXPECT_EQ(rig.bag_now().size(), 7u);
  // Still only the shield's page, so using, inspecting and dropping the locket queued nothing.
  EXPECT_EQ(rig.pages(), std::vector<std::string>{"* 你装备了盾。"});
  EXPECT_EQ(rig.sounds(), (std::vector<std::string>{"snd_item_equip", "snd_item_swallow"}));
  EXPECT_EQ(rig.item_instances(), 0);
}

// With slot -1 the shield frees no place, so the worn locket would have nowhere to go. The use is
// turned down as a whole: armor, bag, pages and sounds all stay as they were, though the call
// itself still returns true.
TEST_F(SpecialItems, a_shield_from_no_slot_with_a_full_bag_stays_unequipped_so_no_armor_is_lost) {
  rig.bag(std::vector<std::string>(8, "item_apple"));
  // A page queued beforehand shows that the refused use does not empty the dialog queue, unlike
  // the shield's info and drop.
  hw::Dialog_Add(rig.game, "earlier");
  ASSERT_TRUE(rig.call("item_shield", USE, -1));
  EXPECT_EQ(hw::Item_GetArmor(rig.game), rt::Value(rig.cls("item_locket")));
  EXPECT_EQ(rig.bag_now(), std::vector<std::string>(8, "item_apple"));
  EXPECT_EQ(rig.pages(), std::vector<std::string>{"earlier"});
  EXPECT_TRUE(rig.sounds().empty());
  EXPECT_EQ(rig.item_instances(), 0);
}

TEST_F(SpecialItems, the_shields_texts_empty_the_queue_first_and_its_drop_is_refused) {
  rig.bag({"item_shield"});
  for (int event : {INFO, DROP}) {
    // Queued again for each event, so both info and drop have something to clear. One page that is
    // not this one proves it was replaced and not added to.
    hw::Dialog_Add(rig.game, "earlier");
    ASSERT_TRUE(rig.call("item_shield", event, 0));
    EXPECT_EQ(rig.pages().size(), 1u);
    EXPECT_NE(rig.pages()[0], "earlier");
    hw::Dialog_Clear(rig.game);
  }
  EXPECT_EQ(rig.bag_now(), std::vector<std::string>{"item_shield"});
  EXPECT_TRUE(rig.sounds().empty());
}

}  // namespace
}  // namespace test
