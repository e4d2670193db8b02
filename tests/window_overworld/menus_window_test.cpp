// The overworld menu screens in a real window: panels, hearts, the quit dialog's turned heart and
// Chinese confirmation, and the storage box's lines under empty slots.
#include "core/flags/flag_store.h"
#include "overworld/menus/ui_box.h"
#include "overworld/menus/ui_esc.h"
#include "overworld/menus/ui_menu.h"
#include "window/game_window_fixture.h"

namespace {

using test::kBlack;
using test::kRed;
using test::kWhite;

constexpr test::Rgb kHeartHighlight{0xff, 0xb0, 0xb0};

class MenusWindowTest : public test::GameWindowTest {
 protected:
  MenusWindowTest() {
    game.add_room({.name = "room_menus_window_test"});
    game.room_goto(game.room_find("room_menus_window_test"));
    frame();
  }
  // A bag slot is a static flag counted up from ITEM, and its value is the item's class index
  // stored as a double.
  void put_in_bag(int slot, const char* item) {
    hw::Flag_Set(game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ITEM + slot,
                 static_cast<double>(game.classes().find(item)));
  }
  // The red heart's box around (x, y).
  test::Box heart_at(int x, int y) const { return find(kRed, x - 10, y - 10, x + 10, y + 10); }
};

// The main page is checked first, with its heart at (65, 205) and nothing lit on the right. The
// same menu is then switched to the item pages, where the right panel must appear and the heart
// must have moved into it.
TEST_F(MenusWindowTest, the_menu_draws_its_panels_and_the_heart_of_pages_0_to_2) {
  put_in_bag(0, "item_apple");
  put_in_bag(1, "item_cake");
  auto* menu = game.create<hw::ui_menu>(0, 0);
  frames(2);
  EXPECT_EQ(rgb(32, 52), kWhite) << "name panel border";
  EXPECT_EQ(rgb(40, 60), kBlack);
  EXPECT_EQ(rgb(173, 315), kWhite) << "command panel's far corner";
  EXPECT_EQ(rgb(167, 309), kBlack);
  EXPECT_FALSE(heart_at(65, 205).empty());
  EXPECT_FALSE(lit(188, 52, 534, 414)) << "no right panel on the main page";

  struct Page {
    int page, item, operate, x, y;
  };
  for (const Page& p : {Page{hw::MENU_PAGE::ITEMS, 1, 0, 217, 129}, Page{hw::MENU_PAGE::OPERATIONS, 1, 1, 313, 377}}) {
    SCOPED_TRACE(p.page);
    // The page and both choices are written straight into the menu before user event 0 is raised,
    // so its handler already finds the new values.
    menu->_menu = p.page;
    menu->_choice_item = p.item;
    menu->_choice_item_operate = p.operate;
    game.user_event(*menu, 0);
    frames(2);
    EXPECT_EQ(rgb(188, 52), kWhite);
    EXPECT_EQ(rgb(533, 413), kWhite);
    EXPECT_EQ(rgb(200, 64), kBlack);
    const test::Box heart = heart_at(p.x, p.y);
    // An empty box has no width worth measuring, so the test stops here. The edges are inclusive,
    // hence the + 1 below.
    ASSERT_FALSE(heart.empty());
    EXPECT_EQ(heart.right - heart.left + 1, 13);
    EXPECT_TRUE(heart_at(65, 205).empty()) << "the command heart shows on the main page only";
  }
}

TEST_F(MenusWindowTest, the_quit_dialog_heart_is_turned_and_wholly_red) {
  game.create<hw::ui_esc>(0, 0);
  frames(2);
  ASSERT_FALSE(heart_at(49, 63).empty());
  // Measured by lit pixels instead of by kRed, since a search for pure red would miss the darker
  // tip and give too small a box.
  const test::Box heart = lit_box(39, 53, 60, 74);  // the dark tip too
  EXPECT_EQ(heart.right - heart.left + 1, 11) << "turned a quarter: as wide as the heart is tall";
  EXPECT_EQ(heart.bottom - heart.top + 1, 13);
  EXPECT_TRUE(find(kHeartHighlight, 39, 53, 60, 74).empty()) << "tinted red, its highlight too";
}

TEST_F(MenusWindowTest, the_chinese_confirmation_panel_shows_its_text) {
  // The language is set before the dialog is created, so the dialog sees it from its first step.
  game.global.language = 1;
  auto* dialog = game.create<hw::ui_esc>(0, 0);
  dialog->screen = hw::ESC_SCREEN::CONFIRMING;
  frames(2);
  EXPECT_EQ(rgb(254, 32), kWhite);
  EXPECT_EQ(rgb(547, 159), kWhite);
  // The search area starts 8 px inside the panel's corner at (254, 32), which keeps the white
  // border from being counted as text.
  const test::Box text = lit_box(262, 40, 540, 152);
  ASSERT_FALSE(text.empty());
  EXPECT_GE(text.left, 268);
  EXPECT_GT(text.bottom - text.top, 60) << "three lines at scale 2";
}

TEST_F(MenusWindowTest, the_storage_box_draws_a_red_line_under_each_empty_slot) {
  put_in_bag(0, "item_apple");
  game.create<hw::ui_box>(0, 0);
  frames(2);
  EXPECT_EQ(rgb(16, 16), kWhite);
  EXPECT_EQ(rgb(321, 200), kWhite);
  EXPECT_EQ(rgb(322, 200), kBlack);
  EXPECT_NE(rgb(170, 90), kRed) << "bag slot 0 holds an item";
  // Slots are 32 px apart, so row 1 is at y 122 and row 7 at y 314. Row 0 is left out because it
  // holds the apple; the right column starts at row 0, as nothing was put there.
  for (int row = 1; row < 8; ++row) EXPECT_EQ(rgb(170, 90 + 32 * row), kRed) << row;
  for (int row = 0; row < 10; ++row) EXPECT_EQ(rgb(472, 90 + 32 * row), kRed) << row;
  // Same height as the line of bag row 1: black at both points shows that the line ends between x
  // 79 and x 260.
  EXPECT_EQ(rgb(79, 122), kBlack);
  EXPECT_EQ(rgb(260, 122), kBlack);
  EXPECT_FALSE(heart_at(49, 88).empty());
}

}  // namespace
