// The overworld menu: its pages and inputs, the statistics texts, and how it closes.
#include <string>
#include <vector>

#include "core/lists/phone_list.h"
#include "core/player/player_stats.h"
#include "overworld/items/item.h"
#include "overworld/menus/ui_menu.h"
#include "overworld/menu_rig.h"
#include "text/dialog_queue.h"

namespace {

using namespace test::keys;
namespace PAGE = hw::MENU_PAGE;

struct Menu : test::MenuRig {
  // Null while no menu is open, which the tests use to see that it has closed.
  hw::ui_menu* menu() { return game->first<hw::ui_menu>(); }
  hw::ui_menu& open() {
    key(kMenu);
    EXPECT_NE(menu(), nullptr) << "the menu opens on the menu input";
    return *menu();
  }
  // Destroys the menu directly, whatever page it is on, so that one table row can't affect the
  // next. It does no harm when the menu has already closed. The extra frame lets the game settle
  // before the next opening.
  void close() {
    if (hw::ui_menu* m = menu()) game->destroy(*m);
    frames(1);
  }
  // Copies the sounds played after the first `from` ones. Callers take the count before an input
  // and pass it here.
  std::vector<std::string> sounds_since(std::size_t from) const {
    return {sounds().begin() + static_cast<std::ptrdiff_t>(from), sounds().end()};
  }
};

// An item whose use opens no dialog box.
struct SilentItem : hw::item {};

// One key press on one page: the page and its three cursors before it, the same four after it, and
// the sounds it makes. All three cursors are listed on every row, so a key that disturbs a cursor
// of another page is caught too.
struct Case {
  const char* name;
  int page, choice, item, operate;
  int key;
  int page_after, choice_after, item_after, operate_after;
  std::vector<std::string> sounds;
};

// Puts the menu straight into each state, presses one key and compares the whole result, including
// which typers exist.
TEST_F(Menu, each_page_answers_its_inputs_as_its_table_says) {
  stand();
  // The table depends on these contents. Three items make 2 the last item index, and a single
  // contact makes 0 the last phone entry and gives the main page its third command.
  bag({"item_apple", "item_cake", "item_quen"});
  hw::Phone_Set(*game, 0, cls("phone_hessa"));
  const std::vector<std::string> kSwitch{"snd_menu_switch"}, kConfirmed{"snd_menu_confirm"}, kSilent{};
  const Case cases[] = {
      {"main down", PAGE::MAIN, 0, 0, 0, kDown, PAGE::MAIN, 1, 0, 0, kSwitch},
      {"main up at the top", PAGE::MAIN, 0, 0, 0, kUp, PAGE::MAIN, 0, 0, 0, kSilent},
      {"main down onto CELL", PAGE::MAIN, 1, 0, 0, kDown, PAGE::MAIN, 2, 0, 0, kSwitch},
      {"main down at CELL", PAGE::MAIN, 2, 0, 0, kDown, PAGE::MAIN, 2, 0, 0, kSilent},
      {"main ITEM", PAGE::MAIN, 0, 0, 0, kConfirm, PAGE::ITEMS, 0, 0, 0, kConfirmed},
      {"main STAT", PAGE::MAIN, 1, 0, 0, kConfirm, PAGE::STATISTICS, 1, 0, 0, kConfirmed},
      {"main CELL", PAGE::MAIN, 2, 0, 0, kConfirm, PAGE::PHONE, 2, 0, 0, kConfirmed},
      {"items down", PAGE::ITEMS, 0, 0, 0, kDown, PAGE::ITEMS, 0, 1, 0, kSwitch},
      {"items down at the last", PAGE::ITEMS, 0, 2, 0, kDown, PAGE::ITEMS, 0, 2, 0, kSilent},
      {"items up at the first", PAGE::ITEMS, 0, 0, 0, kUp, PAGE::ITEMS, 0, 0, 0, kSilent},
      {"items confirm", PAGE::ITEMS, 0, 1, 0, kConfirm, PAGE::OPERATIONS, 0, 1, 0, kConfirmed},
      {"items cancel", PAGE::ITEMS, 0, 1, 0, kCancel, PAGE::MAIN, 0, 1, 0, kSilent},
      {"operations right", PAGE::OPERATIONS, 0, 0, 0, kRight, PAGE::OPERATIONS, 0, 0, 1, kSwitch},
      {"operations right at DROP", PAGE::OPERATIONS, 0, 0, 2, kRight, PAGE::OPERATIONS, 0, 0, 2, kSilent},
      {"operations left at USE", PAGE::OPERATIONS, 0, 0, 0, kLeft, PAGE::OPERATIONS, 0, 0, 0, kSilent},
      {"operations cancel", PAGE::OPERATIONS, 0, 0, 1, kCancel, PAGE::ITEMS, 0, 0, 1, kSilent},
      {"statistics confirm", PAGE::STATISTICS, 1, 0, 0, kConfirm, PAGE::STATISTICS, 1, 0, 0, kSilent},
      {"statistics cancel", PAGE::STATISTICS, 1, 0, 0, kCancel, PAGE::MAIN, 1, 0, 0, kSilent},
      {"phone down at the last", PAGE::PHONE, 2, 0, 0, kDown, PAGE::PHONE, 2, 0, 0, kSilent},
      {"phone cancel", PAGE::PHONE, 2, 0, 0, kCancel, PAGE::MAIN, 2, 0, 0, kSilent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hw::ui_menu& m = open();
    // The cursors and the page are written directly, with no walk through the menu to reach them.
    // User event 0 then rebuilds the typers for that page, so the fields have to be set first.
    m._choice = c.choice;
    m._choice_item = c.item;
    m._choice_item_operate = c.operate;
    m._menu = c.page;
    game->user_event(m, 0);
    // Counted after the menu has opened, so that its opening sound isn't charged to the key under
    // test.
    const std::size_t before = sounds().size();
    key(c.key);
    // Stops here if the key closed or replaced the menu, because `m` would no longer refer to a
    // live instance.
    ASSERT_EQ(menu(), &m);
    EXPECT_EQ(m._menu, c.page_after);
    EXPECT_EQ(m._choice, c.choice_after);
    EXPECT_EQ(m._choice_item, c.item_after);
    EXPECT_EQ(m._choice_item_operate, c.operate_after);
    EXPECT_EQ(sounds_since(before), c.sounds);
    // The operations page is shown with the item list still in place, so both pages keep the same
    // typers.
    const bool list = c.page_after == PAGE::ITEMS || c.page_after == PAGE::OPERATIONS;
    EXPECT_EQ(game->exists(m._inst_item), list);
    EXPECT_EQ(game->exists(m._inst_item_drop), list);
    EXPECT_EQ(game->exists(m._inst_stat_0) && game->exists(m._inst_stat_1), c.page_after == PAGE::STATISTICS);
    EXPECT_EQ(game->exists(m._inst_phone), c.page_after == PAGE::PHONE);
    EXPECT_TRUE(game->exists(m._inst_name) && game->exists(m._inst_menu));
    close();
  }
}

// Runs the full cycle once for each closing key, and checks that the player's lock follows the
// menu both ways.
TEST_F(Menu, opens_with_a_sound_and_locked_player_and_closes_on_cancel_or_menu_silently) {
  stand();
  for (int closing : {kCancel, kMenu}) {
    const std::size_t before = sounds().size();
    hw::ui_menu& m = open();
    EXPECT_EQ(sounds_since(before), std::vector<std::string>{"snd_menu_switch"});
    EXPECT_FALSE(player->_moveable_menu);
    // The id is copied because the menu can't be read once it has closed.
    const rt::InstanceId name = m._inst_name;
    frames(3);
    ASSERT_NE(menu(), nullptr) << "the press that opened it does not close it";
    key(closing);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(game->exists(name)) << "its typers go with it";
    EXPECT_TRUE(player->_moveable_menu);
    // The one sound is that of the opening, so closing added none.
    EXPECT_EQ(sounds_since(before).size(), 1u);
  }
}

TEST_F(Menu, a_full_bag_reaches_slot_7_and_the_cursors_survive_going_back) {
  stand();
  bag({"item_apple", "item_apple", "item_apple", "item_apple", "item_apple", "item_apple", "item_apple",
       "item_cake"});
  hw::ui_menu& m = open();
  key(kConfirm);
  // Nine presses are more than the eight slots need: the cursor goes from 0 to 7 and the remaining
  // two leave it there, with no wrap to the top.
  for (int i = 0; i < 9; ++i) key(kDown);
  EXPECT_EQ(m._choice_item, 7);
  key(kConfirm);
  // Moves from USE (0) to INFO (1). Two cancels then lead through the item list to the main page,
  // and neither resets a cursor.
  key(kRight);
  key(kCancel);
  key(kCancel);
  ASSERT_EQ(m._menu, PAGE::MAIN);
  key(kConfirm);
  EXPECT_EQ(m._choice_item, 7);
  // Picks slot 6 so that the operation cursor is seen to survive a change of item as well as the
  // way back.
  key(kUp);
  key(kConfirm);
  EXPECT_EQ(m._choice_item_operate, 1) << "INFO stays under the heart for the next item";
}

// CELL is listed only with a contact, while ITEM stays listed with an empty bag and turns gray.
// The cursor has to follow: it may stand on ITEM, but a press there does nothing.
TEST_F(Menu, the_commands_follow_the_bag_and_the_phone) {
  stand();
  struct Row {
    const char* name;
    std::vector<std::string> bag;
    bool contact, chinese;
    std::string markup;
  };
  const Row rows[] = {
      {"bag and no contacts", {"item_apple"}, false, false, "{space_y 2}{font 1}ITEM&{font 1}STAT"},
      {"empty bag", {}, false, false,
       "{space_y 2}{color_text `gray`}{font 1}ITEM{color_text `white`}&{font 1}STAT"},
      {"a contact", {"item_apple"}, true, false, "{space_y 2}{font 1}ITEM&{font 1}STAT&CELL"},
      {"Chinese, empty bag, a contact", {}, true, true,
       "{space_y 2}{color_text `gray`}{font 0}物品{color_text `white`}&{font 0}统计&{font 0}电话"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Bag, contact and language are set before the menu opens, because its command text is built
    // from them at that moment.
    bag(r.bag);
    hw::Phone_Set(*game, 0, r.contact ? cls("phone_hessa") : -1.0);
    game->global.language = r.chinese ? 1 : 0;
    hw::ui_menu& m = open();
    EXPECT_EQ(markup_of(m._inst_menu), r.markup);
    // Two presses try to reach index 2. Without a contact the cursor stays at 1, on STAT.
    key(kDown);
    key(kDown);
    EXPECT_EQ(m._choice, r.contact ? 2 : 1);
    if (r.bag.empty()) {
      // Puts the cursor back on ITEM after the two presses, so that the confirm tests the refusal
      // and not STAT.
      m._choice = 0;
      const std::size_t before = sounds().size();
      key(kConfirm);
      EXPECT_EQ(m._menu, PAGE::MAIN) << "ITEM refuses an empty bag";
      EXPECT_TRUE(sounds_since(before).empty());
    }
    close();
  }
}

// Compares the raw markup, which fixes spacing and fonts, and also the glyphs really shown. The
// later steps build on the earlier ones: the Chinese texts still show the level, experience and
// kill set for the second reading.
TEST_F(Menu, the_statistics_read_the_player_exactly_in_both_languages) {
  stand();
  hw::ui_menu& m = open();
  key(kDown);
  key(kConfirm);
  ASSERT_EQ(m._menu, PAGE::STATISTICS);
  // Inserted values follow their insert commands in the typed text.
  EXPECT_EQ(markup_of(m._inst_stat_0),
            "{font 1}\"{insert NAME}Player\"{space_y -1}&&{space_y 0}LV  {insert LV}1&HP  {insert HP}20 / "
            "{insert HP_MAX}20&&AT  {insert ATK}10 ({insert ATK_ITEM}0)&DF  {insert DEF}10 ({insert DEF_ITEM}0)"
            "{space_y -1}&&{space_y 0}WEAPON: {insert WEAPON}{font 1}Real Knife&ARMOR: {insert ARMOR}{font 1}The "
            "Locket{space_y 4}&{space_y 0}GOLD: {insert GOLD}0");
  // Spaces have no glyphs, so "LV  1" in the markup reads "LV1" here, and the blank lines between
  // the groups vanish.
  EXPECT_EQ(shown_lines(m._inst_stat_0), (std::vector<std::string>{"\"Player\"", "LV1", "HP20/20", "AT10(0)", "DF10(0)",
                                                                   "WEAPON:RealKnife", "ARMOR:TheLocket", "GOLD:0"}));
  EXPECT_EQ(markup_of(m._inst_stat_1), "{font 1}EXP: {insert EXP}0&NEXT: {insert EXP_NEXT}10");
  EXPECT_EQ(shown_lines(m._inst_stat_1), (std::vector<std::string>{"EXP:0", "NEXT:10"}));

  // Level 20, no weapon, one kill.
  key(kCancel);
  // The values change while the main page is showing. Confirming STAT again builds the texts anew,
  // and that is when they are read.
  stat(hw::FLAG_STATIC::LV, 20.0);
  stat(hw::FLAG_STATIC::EXP, 99999.0);
  stat(hw::FLAG_STATIC::WEAPON, -1.0);
  stat(hw::FLAG_STATIC::KILLS, 1.0);
  key(kConfirm);
  // Index 5 is the weapon row, after name, LV, HP, AT and DF.
  EXPECT_EQ(shown_lines(m._inst_stat_0)[5], "WEAPON:NONE");
  // The kill line is added only when there are kills, as the first reading with none shows. At
  // level 20 there is no next level, hence N/A.
  EXPECT_EQ(markup_of(m._inst_stat_1), "{font 1}EXP: {insert EXP}99999&NEXT: {insert EXP_NEXT}N/A{font 1}"
                                       "{space_y -1}&&{space_y 0}&{space_y 4}&{space_y 0}KILLS: {insert KILLS}1");
  EXPECT_EQ(shown_lines(m._inst_stat_1), (std::vector<std::string>{"EXP:99999", "NEXT:N/A", "KILLS:1"}));
  auto* right = dynamic_cast<hw::text_typer*>(game->find(m._inst_stat_1));
  auto* left = dynamic_cast<hw::text_typer*>(game->find(m._inst_stat_0));
  ASSERT_TRUE(left && right);
  // The last glyph of each column belongs to its bottom line, so equal heights mean that the
  // spacing commands before KILLS line it up with GOLD.
  auto last_y = [&](hw::text_typer* t) { return game->find(t->glyphs().back())->y; };
  EXPECT_EQ(last_y(right), last_y(left)) << "the kill count stands level with GOLD";

  // The menu is closed and opened again so that all its texts are made in the new language.
  close();
  game->global.language = 1;
  hw::ui_menu& chinese = open();
  key(kDown);
  key(kConfirm);
  EXPECT_EQ(markup_of(chinese._inst_stat_0),
            "{font 0}\"{insert NAME}Player\"{space_y -1}&&{space_y 0}{font 0}LV {insert LV}20&HP {insert HP}20/"
            "{insert HP_MAX}20&&{font 0}攻击:{font 0}{insert ATK}10({insert ATK_ITEM}0)&{font 0}防御:{font 0}"
            "{insert DEF}10({insert DEF_ITEM}0){space_y -1}&&{space_y 0}{font 0}武器:{insert WEAPON}无&{font 0}护甲:"
            "{insert ARMOR}{font 0}挂坠盒{font 0}{space_y 4}&{space_y 0}{font 0}金钱:{font 0}{insert GOLD}0");
  EXPECT_EQ(markup_of(chinese._inst_stat_1),
            "{font 0}EXP:{insert EXP}99999&{font 0}还差{font 0}:{insert EXP_NEXT}N/A{space_y -1}&&{space_y 0}&"
            "{space_y 4}&{space_y 0}击杀{font 0}:{insert KILLS}1");
}

TEST_F(Menu, the_name_panel_moves_down_once_the_player_stands_lower_than_its_threshold) {
  stand();
  // The threshold applies to `y` less this height, and it is strict: 160 - 30 = 130 leaves the
  // panel at 60, while 161 - 30 = 131 moves it to 330.
  const double sprite_height = 30;  // the player's standing sprite
  for (auto [y, top] : {std::pair{130 + sprite_height, false}, std::pair{131 + sprite_height, true}}) {
    SCOPED_TRACE(y);
    player->y = y;
    hw::ui_menu& m = open();
    // `_top` is true while the name panel is in its lower place, at 330.
    EXPECT_EQ(m._top, top);
    EXPECT_EQ(game->find(m._inst_name)->y, top ? 330 : 60);
    EXPECT_EQ(game->find(m._inst_menu)->y, 188) << "the command panel never moves";
    close();
  }
}

TEST_F(Menu, a_name_with_markup_signs_shows_literally) {
  stand();
  // Holds a whole command, the line break sign and a backtick. Taken as markup it would end the
  // text or split the line, so exactly one line with all its characters proves that the name is
  // escaped.
  const std::string name = "{end}&`x";
  stat(hw::FLAG_STATIC::NAME, name);
  hw::ui_menu& m = open();
  EXPECT_EQ(shown_lines(m._inst_name), std::vector<std::string>{name});
  key(kDown);
  key(kConfirm);
  // The statistics page inserts the name through a command of its own, so it needs its own check.
  EXPECT_EQ(shown_lines(m._inst_stat_0).front(), "\"" + name + "\"");
}

// The menu must give way to a box that it did not open itself. It drops the page but stays alive,
// with the player locked, until the box is gone.
TEST_F(Menu, a_dialog_box_opened_mid_menu_hides_the_page_and_closes_the_menu_with_it) {
  stand();
  hw::ui_menu& m = open();
  key(kDown);
  key(kConfirm);
  ASSERT_EQ(m._menu, PAGE::STATISTICS);
  hw::Dialog_Add(*game, "* Hello.");
  hw::Dialog_Start(*game);
  frames(1);
  EXPECT_EQ(m._menu, PAGE::CLOSING);
  EXPECT_FALSE(game->exists(m._inst_stat_0));
  EXPECT_TRUE(game->exists(m._inst_name) && game->exists(m._inst_menu)) << "the left panels stay";
  // Confirm is pressed until the box has closed. The bound turns a box that never closes into a
  // failed check and not an endless loop.
  for (int i = 0; i < 60 && count("ui_dialog") > 0; ++i) key(kConfirm);
  ASSERT_EQ(count("ui_dialog"), 0);
  // The menu closes in the frame after the box has gone, and only then is the player free.
  frames(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(player->_moveable_menu);
}

TEST_F(Menu, eating_an_apple_waits_for_its_box_and_an_operation_without_one_closes_next_frame) {
  stand();
  bag({"item_apple"});
  hw::Player_SetHp(*game, 5);
  hw::ui_menu& m = open();
  // The three presses choose ITEM, then the apple, then USE, as each cursor starts at 0.
  key(kConfirm);
  key(kConfirm);
  key(kConfirm);
  EXPECT_EQ(count("ui_dialog"), 1);
  EXPECT_EQ(m._menu, PAGE::CLOSING);
  EXPECT_EQ(hw::Item_GetNumber(*game), 0) << "the apple is eaten";
  for (int i = 0; i < 120 && count("ui_dialog") > 0; ++i) key(kConfirm);
  frames(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_GT(hw::Player_GetHp(*game), 5);

  // The class has to be registered before the bag is filled, because the bag stores the index
  // found by name.
  game->classes().add<SilentItem, hw::item>("test_silent_item");
  bag({"test_silent_item"});
  hw::ui_menu& again = open();
  key(kConfirm);
  key(kConfirm);
  // Holding the key and stepping by single frames makes the CLOSING page visible: it lasts one
  // frame when no box opens, and the menu is gone after the next.
  hold(kConfirm);
  frames(1);
  EXPECT_EQ(again._menu, PAGE::CLOSING);
  frames(1);
  release(kConfirm);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(player->_moveable_menu);
}

}  // namespace
