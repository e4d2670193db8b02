// Every item class through use, info and drop, in both languages, with a bag slot and with -1.
#include <string>

#include "core/lists/phone_list.h"
#include "items/item_rig.h"
#include "support/headless_runtime.h"

namespace test {
namespace {

// The text one event is expected to queue, in both languages. The shield rows fill in one string,
// so its Chinese text sits in en and is expected with language 0 and 1 alike. A page with zh but
// no en would count as no page, because expected_pages tests en first.
struct Page {
  const char* en = nullptr;  // null: no page
  const char* zh = nullptr;  // null: the English page in both languages
};
// Both pointers stay null, so expected_pages turns it into an empty list. It states that the event
// queues nothing, which is different from queuing an empty page.
constexpr Page kNone{};
// Shared by the info and drop columns of item_steak and item_noodles. Those rows also carry
// Drop::Keeps, so a drop is expected to show this text, play no sound and leave the bag as it was.
constexpr Page kWarning{"* if you see this, that meant &  you are a dirty hacker&  or some bug appeared.",
                        "* 如果你看到这个, &  说明你是个肮脏的黑客, &  或者说是出bug了。"};

// What a use does to bag and sounds, apart from the HP numbers. Heals means the slot is emptied
// and the heal sound plays, even where HP falls (item_zeblin, 10 to 9) or only the maximum grows
// (item_11454). Nothing leaves both alone. Equips empties the slot, appends item_locket and plays
// the equip sound.
enum class Use { Heals, Nothing, Equips };
// Removes and Base both empty the slot with the swallow sound. Base also expects an open box,
// although its rows have no drop page. Keeps expects the page alone.
enum class Drop { Removes, Keeps, Base };

// One item class with everything its three events should lead to. Rows are positional, so one that
// needs use_kind or drop_kind must spell out the three numbers before them, even when they equal
// the defaults.
struct Row {
  const char* cls;
  Page use, info, drop;
  // The defaults are the starting stats, so a row names only what its use changes. HP is the end
  // value and not the amount healed: item_vuz gives 1+1+4+5+1+4 = 16, so its row says 26, and
  // item_apple gives 40, so its row says 50.
  double hp = 10, hp_max = 200, kr = 2;  // after the use, from HP 10 of 200 with KR 2
  Use use_kind = Use::Heals;
  Drop drop_kind = Drop::Removes;
};

// clang-format off
const Row kRows[] = {
    {"item_knife", kNone, kNone, kNone, 10, 200, 2, Use::Nothing, Drop::Base},
    {"item_locket", kNone, kNone, kNone, 10, 200, 2, Use::Nothing, Drop::Base},
    {"item_shield", {"* 你装备了盾。"}, {"* 盾{sleep 15}&* 在战斗中按住空格可以使用"}, {"* 请前往商店卖出。"}, 10, 200, 2, Use::Equips, Drop::Keeps},
    {"item_quen",
     {"{font 0}* You asked Quen for help. &{sleep 15}* He filled your HP, yay!&{sleep 15}* Your HP was maxed out.",
      "{font 0}* {font 0}你寻求了Quen的帮助。&{sleep 15}{font 0}* 他给你血回满了, 好耶!&{sleep 15}{font 0}* {font 0}你的{font 0}HP{font 0}已满!"},
     {"{font 0}* Quen&{sleep 20}* Creator of MIREFALL Engine. &{sleep 20}* Can make your HP maxed out. ",
      "{font 0}* {font 0}Quen&{font 0}{sleep 20}* MIREFALL Engine{font 0}的作者。&{font 0}{sleep 20}* {font 0}可以让你的{font 0}HP{font 0}回满。{font 0}{pause}{clear}* 顺便一提, {font 0}Quen{font 0}读作“困”。&{sleep 20}* 难怪一看到他就犯困了。"},
     {"* You let Quen go.", "* 你放走了Quen。"}, 200},
    {"item_apple",
     {"{font 0}* An apple a day, &  keeps the doctor away. {sleep 20}&* You recovered 40 HP. ",
      "{font 0}* {font 0}一天一苹果, 医生远离我。&{sleep 20}{font 0}* {font 0}你恢复了{font 0}40{font 0}点{font 0}HP{font 0}。"},
     {"{font 1}* Apple&{sleep 20}* An apple a day, keeps the doctor away. &{sleep 20}* Can recover 40 HP.",
      "{font 0}* {font 0}苹果&{sleep 20}{font 0}* {font 0}一天一苹果, 医生远离我。&{sleep 20}{font 0}* {font 0}可以恢复{font 0}40{font 0}点{font 0}HP{font 0}。"},
     {"{font 0}* You throw Apple away.", "{font 0}* {font 0}你扔掉了苹果。"}, 50},
    {"item_cake",
     {"{font 0}* You ate Cake &{sleep 20}* Your HP was maxed out.", "{font 0}* {font 0}你吃掉了蛋糕。&{sleep 20}{font 0}* {font 0}你的{font 0}HP{font 0}已满!"},
     {"{font 0}* Cake&{sleep 20}* A delicious Cake. &{sleep 20}* Can make your HP max out.",
      "{font 0}* {font 0}蛋糕&{sleep 20}{font 0}* {font 0}一个美味的蛋糕。&{sleep 20}{font 0}* {font 0}可以让你的{font 0}HP{font 0}回满。"},
     {"{font 0}* You throw Cake away.", "{font 0}* {font 0}你扔掉了蛋糕。"}, 200},
    {"item_tollan",
     {"* You asked the game author for&  help.{pause}{clear}* He cleared your Karma and made&  your HP maxed out and ran away.",
      "* 你寻求游戏作者的帮助。{pause}{clear}* 你Tollan大跌把你业报去了然后给你&  回满了血然后跑路了。"},
     {"* Lambrook{sleep 15}&* The author of this game.{sleep 15}&* Just a loser.", "* Lambrook{sleep 15}&* 这个游戏的作者。{sleep 15}&* 就是个寄吧。"},
     {"* Tollan ran away.", "* 你Tollan大跌陶艺了。"}, 200, 200, 0},
    {"item_ferrow",
     {"* You want to eat Ferrow.{sleep 20}&* He gave you a slap and ran&  away.{sleep 20}{clear}* You got a cat claw mark on your&  face.{pause}{clear}* You recovered 1+5+7+4+9 HP.",
      "* 你想吃掉Ferrow。{sleep 20}&* Ferrow给了你一巴掌然后跑走了。{sleep 20}&* 你脸上喜提猫爪痕。{pause}{clear}* 你恢复了1+5+7+4+9点HP。"},
     {"* Lanternmoth_Ferrow{sleep 15}&* A Nekomusume.{sleep 15}&* Can recover 1+5+7+4+9 HP.", "* Lanternmoth_Ferrow{sleep 15}&* 事猫娘。{sleep 15}&* 可以恢复1+5+7+4+9点HP。"},
     {"* Ferrow gave you a slap and&  ran away.", "* Ferrow给了你一巴掌然后跑路了。"}, 36},
    // HP 10 is not above 10: no HP lost, KR folded into HP, and 12 ends above the full-heal line.
    {"item_dorrit",
     {"* You ate Dorrit.{sleep 20}&* You lost 1 HP.{sleep 20}&* Your KR was cleared.", "* 你吃了Dorrit。{sleep 20}&* 你失去了1点HP。{sleep 20}&* 你的KR清空了。"},
     {"* Dorrit{sleep 15}&* Dorrit.{sleep 15}&* Can recover -1 HP.", "* Dorrit{sleep 15}&* Dorrit。{sleep 15}&* 可以恢复-1点HP。"},
     {"* Dorrit ran away.", "* Dorrit陶艺了。"}, 12, 200, 0},
    {"item_zeblin",
     {"* You ate Zeblin.{sleep 20}&* You lost 1 HP.", "* 你吃了Zeblin。{sleep 20}&* 你失去了1点HP。"},
     {"* Zeblin{sleep 15}&* Can recover -1 HP.", "* Zeblin{sleep 15}&* 可以恢复-1点HP。"},
     {"* Zeblin ran away.", "* Zeblin陶艺了。"}, 9},
    {"item_orvak",
     {"* You ate Orvak.{sleep 20}&* You recovered 55 HP.", "* 你吃了Orvak。{sleep 20}&* 你恢复了55点HP。"},
     {"* Orvak{sleep 15}&* Can recover 55 HP.", "* Orvak{sleep 15}&* 可以恢复55点HP。"},
     {"* You threw Orvak.", "* 你扔掉了Orvak。"}, 65},
    {"item_vuz",
     {"* You ate VUZ.{sleep 20}&* You recovered {font 1}1+1+4+5+1+4{font 0} HP.", "* 你吃了VUZ。{sleep 20}&* 你恢复了1+1+4+5+1+4点HP。"},
     {"* VUZ{sleep 15}&* Can recover {font 1}1+1+4+5+1+4{font 0} HP.", "* VUZ{sleep 15}&* 可以恢复1+1+4+5+1+4点HP。"},
     {"* You threw VUZ.", "* 你扔掉了VUZ。"}, 26},
    {"item_11454",
     {"* You typed [29 59 14 6C].{sleep 20}&* Inscreased 30 to your max HP.", "* 你输入了[29 59 14 6C]。{sleep 20}&* 你的HP上限被增加了30。"},
     {"* 29 59 14 6C{sleep 15}&* Unknown.", "* 29 59 14 6C{sleep 15}&* Unknown。"},
     {"* 29 59 14 6C.", "* 29 59 14 6C。"}, 10, 230},
    {"item_qeb",
     {"* You ate QEB.{sleep 20}&* You recovered 78 HP.", "* 你吃了qeb。{sleep 20}&* 你恢复了78点HP。"},
     {"* QEB233{sleep 15}&* Can recover 78 HP.", "* QEBqeb233{sleep 15}&* 可以恢复78点HP。"},
     {"* QEB ran away.", "* qeb陶艺了。"}, 88},
    {"item_steak", {"* You ate the Face Steak.{sleep 15}&* You recovered 60 HP.", "* 你吃了脸型牛排。{sleep 15}&* 你恢复了60点HP。"},
     kWarning, kWarning, 70, 200, 2, Use::Heals, Drop::Keeps},
    {"item_noodles", {"* They're better dry.{sleep 15}&* You recovered 90 HP.", "* 生吃更好。{sleep 15}&* 你恢复了90点HP。"},
     kWarning, kWarning, 100, 200, 2, Use::Heals, Drop::Keeps},
    {"item_nimbra_cinderveld_fruit",
     {"* You ate Cinderveld Fruit.{sleep 15}&* From Cinderveld, hot to melted.{sleep 15}&* You recovered 80 HP.",
      "* 你吃掉了热袋水果。{sleep 15}&* 是一袋来自热带的水果, 都被热化了。{sleep 15}&* 你恢复了80点HP。"}, kNone, kNone, 90, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_corn",
     {"* You ate Black Corn.{sleep 15}&* There even a bowknot on it.{sleep 15}&* You recovered 60 HP.",
      "* 你吃掉了黑色玉米。{sleep 15}&* 上面甚至有个蝴蝶结。{sleep 15}&* 你恢复了60点HP。"}, kNone, kNone, 70, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_pepper",
     {"* You ate Sichuan Pepper.{sleep 15}&* Taste like crab...?{sleep 15}&* You recovered 40 HP.",
      "* 你吃掉了花椒。{sleep 15}&* 有种蟹肉的味道...?{sleep 15}&* 你恢复了40点HP。"}, kNone, kNone, 50, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_cyber_milktea",
     {"* You drank Cyber Milktea.{sleep 15}&* I think I just drank nothing.{sleep 15}&* You recovered 30 HP.",
      "* 你喝掉了赛博奶茶。{sleep 15}&* 感觉喝了和没喝似的。{sleep 15}&* 你恢复了30点HP。"}, kNone, kNone, 40, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_jn",
     {"* You ate JN-NJ, &  the Text of this AU!{pause}{clear}* Wait, you ate him?{sleep 15}&  It's a guy on upper narrative!{pause}{clear}* Anyways, your HP was maxed out.{sleep 15}&  and you remember the memory&  of the multiverse.{pause}{clear}* Your ATK dropped.",
      "* 你吃下了JN-NJ, 是这个AU的文案作者! {pause}{clear}* 等会儿, 你把他吃了?{sleep 15}&  那可是一个上层叙事的家伙啊!{pause}{clear}* 唉, 不管怎么说, 你的HP已满。{sleep 15}&  同时你想起来了多元宇宙的回忆。{pause}{clear}* 你的攻击下降了。"},
     kNone, kNone, 200, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_vorn",
     {"* You ate vorn...what?{pause}{clear}* Although this is the creator of&  this AU, But it is safe&  to eat whole vorn?{pause}{clear}* Anyways, your HP was maxed out,&  And your ATK and DEF increased.{pause}{clear}* Why? {sleep 15}I don't know, &  you can ask himself.",
      "* 你吃掉了vorn...嗯?{pause}{clear}* 虽然说这是这个AU的原作者, &  但是吃一个vorn真的好吗?{pause}{clear}* 反正, 你的HP已满, &  同时你的攻击和防御都加强了。{pause}{clear}* 为什么? {sleep 15}我也不知道, &  你可以问问他。"},
     kNone, kNone, 200, 200, 2, Use::Heals, Drop::Base},
    {"item_nimbra_pym",
     {"* You ate myp...I mean pym{pause}{clear}* Taste like vegetative (what){pause}{clear}* Your HP was maxed out.",
      "* 你吃掉了皮燕麦...呸, 是pym{pause}{clear}* 一股植物人的味道 (确信){pause}{clear}* 你的HP已满。"},
     kNone, kNone, 200, 200, 2, Use::Heals, Drop::Base},
};
// clang-format on

std::vector<std::string> expected_pages(const Page& page, double language) {
  // No English page means no page at all, whatever zh holds.
  if (!page.en) return {};
  // Only exactly 1 selects Chinese. The condition groups as (language == 1 && page.zh), so a
  // missing translation falls through to en.
  return {language == 1 && page.zh ? page.zh : page.en};
}

// Everything observed after one call, compared as a whole so that an unexpected side effect fails
// as surely as a missing one. Both the expectation and the reading fill it by position, so
// reordering the members means changing both.
struct Outcome {
  std::vector<std::string> pages;
  std::vector<std::string> sounds;
  std::vector<std::string> bag;
  double hp, hp_max, kr;
  bool box;
  // Compares member by member, doubles exactly. That works here because the expected HP, maximum
  // and KR are whole numbers.
  bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print both sides readably. The brackets keep an empty page, shown as
// [], apart from no page, and mark where one page ends and the next begins.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << "pages:";
  for (const auto& p : o.pages) os << " [" << p << "]";
  os << " sounds:";
  for (const auto& s : o.sounds) os << " " << s;
  os << " bag:";
  for (const auto& b : o.bag) os << " " << b;
  return os << " hp " << o.hp << "/" << o.hp_max << " kr " << o.kr << " box " << o.box;
}

// Works out the result from the row alone, starting from an untouched state and changing only what
// the event may change. With in_slot false the class is called without a slot, so nothing leaves
// the bag, but HP, pages and sounds are still expected as usual.
Outcome expected(const Row& row, int event, double language, bool in_slot) {
  // The item under test sits in slot 1 between two others, so emptying slot 0 or 2 by mistake
  // shows up for classes that differ from their neighbours.
  const std::vector<std::string> start{"item_apple", row.cls, "item_cake"};
  std::vector<std::string> used_up{"item_apple", "item_cake"};
  // Without a slot there is nothing to take out, so the used-up bag is the full one. The branches
  // below can then use used_up for both cases.
  if (!in_slot) used_up = start;
  // The numbers must match the stats the test sets before each call: HP 10 of 200 with KR 2.
  Outcome o{{}, {}, start, 10, 200, 2, false};
  if (event == hw::ITEM_EVENT::USE) {
    o.pages = expected_pages(row.use, language);
    // Only a use takes the row's numbers. Info and drop keep 10, 200 and 2, so either of them
    // touching HP or KR fails.
    o.hp = row.hp, o.hp_max = row.hp_max, o.kr = row.kr;
    if (row.use_kind == Use::Heals) o.bag = used_up, o.sounds = {"snd_item_heal"};
    // The armor worn before goes to the end of the bag. With slot 1 the bag becomes apple, cake,
    // locket; with -1 the shield is not taken out, giving apple, shield, cake, locket. This relies
    // on the rig starting with item_locket as armor.
    if (row.use_kind == Use::Equips) o.bag = used_up, o.bag.push_back("item_locket"), o.sounds = {"snd_item_equip"};
  } else if (event == hw::ITEM_EVENT::INFO) {
    o.pages = expected_pages(row.info, language);
  } else {
    o.pages = expected_pages(row.drop, language);
    // A drop without a slot removes nothing but is still expected to play the swallow sound.
    if (row.drop_kind != Drop::Keeps) o.bag = used_up, o.sounds = {"snd_item_swallow"};
    o.box = row.drop_kind == Drop::Base;  // the base drop opens the box without a page
  }
  // A queued page implies an open box for every event. The base drop, set just above, is the one
  // case where the box opens with no page, so its flag must survive this line.
  o.box = o.box || !o.pages.empty();
  return o;
}

// A row shows as its class in the test's output.
void PrintTo(const Row& row, std::ostream* os) { *os << row.cls; }

// One case a class, so the classes run side by side.
class ItemOperationsByClass : public ::testing::TestWithParam<Row> {};

// Runs 3 events by 2 languages by 2 slot choices, 12 combinations for each class.
TEST_P(ItemOperationsByClass, use_info_and_drop_in_both_languages_with_a_slot_and_without) {
  ScratchDir dir;
  const Row& row = GetParam();
  for (int event : {hw::ITEM_EVENT::USE, hw::ITEM_EVENT::INFO, hw::ITEM_EVENT::DROP})
    for (double language : {0.0, 1.0})
      for (bool in_slot : {true, false}) {
        // Each combination gets its own rig, so a raised maximum such as item_11454's 230 or a
        // changed bag cannot leak into the next one.
        ItemRig rig(language);
        rig.bag({"item_apple", row.cls, "item_cake"});
        rig.stats(10, 200, 2);
        // A failed call ends this class's test at once, since the state read afterwards would mean
        // little. A wrong outcome below only records a failure and the loop goes on.
        ASSERT_TRUE(rig.call(row.cls, event, in_slot ? 1 : -1));
        // Braces evaluate left to right, so hp_after_heals has finished with the game before the
        // maximum, KR and box are read. Moving these into a plain function call would lose that
        // order.
        const Outcome got{rig.pages(), rig.sounds(), rig.bag_now(), hp_after_heals(rig.game),
                          hw::Player_GetHpMax(rig.game), hw::Player_GetKR(rig.game), rig.box_open()};
        EXPECT_EQ(got, expected(row, event, language, in_slot))
            << "event " << event << " language " << language << (in_slot ? " slot 1" : " slot -1");
        // The item must not leave an instance behind, whichever event ran and whether or not the
        // bag still lists it.
        EXPECT_EQ(rig.item_instances(), 0) << "event " << event;
      }
}

// The result becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so a class can have just one row in kRows.
std::string class_name(const ::testing::TestParamInfo<Row>& row) { return row.param.cls; }
// Takes the cases from the table, so a new row is tested without further registration.
INSTANTIATE_TEST_SUITE_P(EveryClass, ItemOperationsByClass, ::testing::ValuesIn(kRows), class_name);

// The phone's name and page are expected to be the same English text with language 0 and 1, so
// neither expectation depends on the loop variable.
TEST(ItemOperations, the_phone_call_rings_and_queues_one_page_in_both_languages) {
  ScratchDir dir;
  for (double language : {0.0, 1.0}) {
    ItemRig rig(language);
    EXPECT_EQ(hw::Phone_GetName(rig.game, rig.cls("phone_hessa")), "Hessa's Phone");
    ASSERT_TRUE(hw::Phone_CallEvent(rig.game, rig.cls("phone_hessa"), hw::PHONE_EVENT::CALL, 0));
    // The three screens are one queued entry, split by the {pause}{clear} marks inside the text,
    // which is why the vector has a single element.
    EXPECT_EQ(rig.pages(), std::vector<std::string>{"* Dialing...{pause}{clear}* ...{pause}{clear}* Nobody picked up."});
    EXPECT_EQ(rig.sounds(), std::vector<std::string>{"snd_phone_call"});
    EXPECT_TRUE(rig.box_open());
    // After the call no instance is counted under the phone class.
    EXPECT_EQ(rig.game.count(rig.game.classes().find("phone")), 0);
  }
}

}  // namespace
}  // namespace test
