// The special-name tables of both languages, and what judging a name does on the menu.
#include <gtest/gtest.h>

#include <set>

#include "frontend/title/special_names.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

TEST(SpecialNames, titles_and_effects_in_both_languages) {
  struct Case {
    std::string_view name;
    std::string_view english, chinese;
    // The usual outcome is the default, so a case spells these out only where a name is refused or
    // sets hard mode.
    bool valid = true, hard = false;
  };
  // Each language has its own table: a name can have a title in one and fall back to the ordinary
  // question in the other, as "jiji" does in English. Capitals in a name make no difference to the
  // match.
  const Case kCases[] = {
      {"Velk", "{font 1}Is this name correct?", "是这个名字没错吗?"},
      {"TOLLAN", "No you can't !!1!11", "不你不能!!1!11", false},
      {"aaa", "{font 1}Not very creative...?", "不是很有创造性...?"},
      {"147258", "{font 1}Not very creative...?", "不是很有创造性...?"},
      {"Ardo", "{font 1}Tips:Please goto settings&to switch to Hard Mode", "提示:请前往设置&来切换至困难模式", true,
       true},
      {"", "{font 1}OMG that's a awesome name&really awesome i love it",
       "噢我的天哪那可真是个好名字&真的太棒了我爱死这个名字了"},
      {"MFE", "{font 1}MIREFALL Engine Forever!", "MIREFALL Engine永远滴神!"},
      {"Player", "{font 1}You.", "你。"},
      {"Pellam", "{font 0}{scale 2.5}<COBBLEKNOT>", "{scale 2.5}<COBBLEKNOT>"},
      {"shit", "{font 1}Language!", "这可太有素质了"},
      {"nmsl", "{font 1}Is this name correct?", "这可太有素质了"},
      {"jiji", "{font 1}Is this name correct?", "¿你不对劲"},
      {"zorv", "omg it's Zorvik 11111", "我趣事Zorvik大跌11111"},
      {"6666", "Devil.", "6666"},
      {"114514", "{font 1}Is this name correct?", "这个数字闻起来怪怪的..."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    const hw::NameVerdict en = hw::judge_name(hw::english_names(), c.name, false);
    const hw::NameVerdict zh = hw::judge_name(hw::chinese_names(), c.name, false);
    EXPECT_EQ(en.title, c.english);
    EXPECT_EQ(zh.title, c.chinese);
    // Titles differ by language, but whether a name is allowed and whether it sets hard mode must
    // be the same in both.
    for (const hw::NameVerdict& v : {en, zh}) {
      EXPECT_EQ(v.valid, c.valid);
      EXPECT_EQ(v.hard_mode, c.hard);
    }
  }
}

TEST(SpecialNames, debug_mode_lets_the_refused_name_through_with_an_empty_title) {
  for (const hw::NameTable* table : {&hw::english_names(), &hw::chinese_names()}) {
    // Mixed case, to show that debug mode changes the verdict for any spelling that matches the
    // refused name.
    const hw::NameVerdict v = hw::judge_name(*table, "TolLan", true);
    EXPECT_EQ(v.title, "");
    EXPECT_TRUE(v.valid);
  }
}

TEST(SpecialNames, keys_are_lower_case_and_each_answers_once_per_language) {
  for (const hw::NameTable* table : {&hw::english_names(), &hw::chinese_names()}) {
    // A new set for each table, because the same key may stand in both languages, just not twice
    // in one.
    std::set<std::string_view> seen;
    for (const hw::NameGroup& g : table->groups)
      for (std::string_view key : g.keys) {
        // Names are matched in lower case, so a key with a capital would never be found.
        EXPECT_EQ(hw::lower_case_name(key), key);
        // insert reports false when the key was there before, be it in another group or twice in
        // the same one.
        EXPECT_TRUE(seen.insert(key).second) << "'" << key << "' is in two groups";
      }
  }
}

struct NameJudging : MenuGame {
  // From a first start, into the naming screen, a name typed, and Done.
  void confirm_name(std::string_view name) {
    // No slot is saved beforehand, so the menu has its first-start layout and Enter means Begin
    // Game.
    open_menu();
    key(keys::kEnter);  // Begin Game
    ASSERT_EQ(menu()._menu, hw::MENU_STATE::NAMING);
    // Leaves the cursor on the last glyph typed; from there Up leads to the command row and Right
    // along it to Done.
    type_name(name);
    while (menu()._choice_naming == 0) key(keys::kUp);
    while (menu()._choice_naming_command < int(hw::NamingCommand::Done)) key(keys::kRight);
    key(keys::kEnter);
    ASSERT_EQ(menu()._menu, hw::MENU_STATE::CONFIRM);
  }
};

TEST_F(NameJudging, tollan_greys_yes_and_right_cannot_reach_it) {
  confirm_name("TOLLAN");
  EXPECT_EQ(text_of(menu()._inst_confirm_title), "No you can't !!1!11");
  // A darker grey than the one the main menu uses for items that can't be used.
  EXPECT_EQ(colour_of(menu()._inst_confirm_yes), 4210752);
  // Right must leave the choice on No, so the Enter that follows answers No.
  key(keys::kRight);
  EXPECT_EQ(menu()._choice_confirm, 0);
  key(keys::kEnter);
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::NAMING) << "No on a first start goes back to the naming screen";
  EXPECT_EQ(menu()._naming_name, "TOLLAN");
}

TEST_F(NameJudging, tollan_in_debug_mode_may_say_yes) {
  confirm_name("TOLLAN");
  // Set after the name has been judged, so the open confirmation still has the old verdict; the
  // name has to pass through Done once more.
  game->global.debug = true;
  key(keys::kLeft);  // back to No, then judge again through the naming screen
  key(keys::kEnter);
  key(keys::kEnter);  // Done is still chosen
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::CONFIRM);
  EXPECT_EQ(text_of(menu()._inst_confirm_title), "");
  key(keys::kRight);
  EXPECT_EQ(menu()._choice_confirm, 1);
  EXPECT_EQ(colour_of(menu()._inst_confirm_yes), 65535);
}

TEST_F(NameJudging, ardo_sets_hard_mode_at_once_even_when_answered_no) {
  confirm_name("Ardo");
  // Read before any answer is given: judging the name is enough to switch the mode.
  EXPECT_EQ(game->global.mode, 2);
  key(keys::kEnter);  // No
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::NAMING);
  EXPECT_EQ(game->global.mode, 2);
  // The running mode and the stored setting are separate, and the name changes just the first.
  EXPECT_NE(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::MODE), 2) << "settings untouched";
}

}  // namespace
}  // namespace test
