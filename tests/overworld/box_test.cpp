// The storage-box screen: moves between the bag and the box, the heart's rows, and its wait for the
// chest's dialog box.
#include <algorithm>
#include <string>
#include <vector>

#include "overworld/characters/char_sign.h"
#include "overworld/menus/ui_box.h"
#include "overworld/menu_rig.h"
#include "text/dialog_queue.h"

namespace {

using namespace test::keys;
namespace COLUMN = hw::BOX_COLUMN;

struct Box : test::MenuRig {
  // For use with no dialog box open: the screen then becomes active within one frame. The
  // reference holds until the screen is destroyed or cancelled.
  hw::ui_box& open_box() {
    auto* box = game->create<hw::ui_box>(0, 0);
    frames(1);
    EXPECT_EQ(box->_state, hw::BOX_STATE::ACTIVE);
    return *box;
  }
};

// Fills a list up to its slot count with "-", the mark of an empty slot: one apple padded to 8
// gives the apple and seven "-". A list longer than `size` would be cut.
std::vector<std::string> padded(std::vector<std::string> names, std::size_t size) {
  names.resize(size, "-");
  return names;
}

TEST_F(Box, confirm_moves_the_item_under_the_heart_when_the_other_column_has_room) {
  stand();
  const std::vector<std::string> five{"item_apple", "item_cake", "item_quen", "item_steak", "item_noodles"};
  // Ten and eight are the slot counts of a box and of the bag, so these lists leave no room in
  // either.
  const std::vector<std::string> ten(10, "item_tollan"), eight(8, "item_apple");
  struct Move {
    const char* name;
    std::vector<std::string> bag, box;
    int column, row;
    std::vector<std::string> bag_after, box_after;
  };
  // Taking slot 2 out of the five items closes the gap: the steak moves from slot 3 to 2, and the
  // moved item joins the end of the box. The four later cases must change nothing, two for want of
  // room and two for want of an item.
  const Move moves[] = {
      {"bag slot 2 into the box", five, {"item_vuz"}, COLUMN::BAG, 2,
       {"item_apple", "item_cake", "item_steak", "item_noodles"}, {"item_vuz", "item_quen"}},
      {"box slot 0 to the end of the bag", {"item_apple"}, {"item_vuz", "item_qeb"}, COLUMN::BOX, 0,
       {"item_apple", "item_vuz"}, {"item_qeb"}},
      {"a full box refuses", five, ten, COLUMN::BAG, 0, five, ten},
      {"a full bag refuses", eight, {"item_vuz"}, COLUMN::BOX, 0, eight, {"item_vuz"}},
      {"an empty bag slot", {"item_apple"}, {}, COLUMN::BAG, 3, {"item_apple"}, {}},
      {"an empty box slot", {"item_apple"}, {"item_vuz"}, COLUMN::BOX, 9, {"item_apple"}, {"item_vuz"}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    bag(m.bag);
    box(0, m.box);
    hw::ui_box& screen = open_box();
    // The heart is put on its slot directly, so the outcome does not depend on how the arrows
    // walk.
    screen._choice_mode = m.column;
    screen._choice_item = m.row;
    const std::size_t sounds_before = sounds().size();
    // A rebuilt list is a new instance, so its id tells whether the lists were made again. The
    // expected bag differs from the starting one just in the two cases that move something.
    const rt::InstanceId list_before = screen._inst_item_inventory;
    key(kConfirm);
    EXPECT_EQ(bag_now(), padded(m.bag_after, 8));
    EXPECT_EQ(box_now(0), padded(m.box_after, 10));
    EXPECT_EQ(box_now(1), padded({}, 10)) << "the other box is untouched";
    EXPECT_EQ(screen._choice_mode, m.column);
    EXPECT_EQ(screen._choice_item, m.row) << "the heart stays";
    EXPECT_EQ(sounds().size(), sounds_before) << "silent";
    EXPECT_EQ(screen._inst_item_inventory != list_before, m.bag != m.bag_after) << "lists rebuilt after a move";
    // Each case opens its own screen, so the old one must be gone before the next.
    game->destroy(screen);
  }
}

TEST_F(Box, the_heart_walks_the_rows_and_leaving_box_row_9_lands_on_bag_row_7) {
  stand();
  hw::ui_box& screen = open_box();
  struct Step {
    int key, column, row;
  };
  // The heart starts on bag row 0, where Up does nothing, and changing columns keeps the row:
  // Right goes to box row 0, Down to row 1, Left to bag row 1.
  const Step steps[] = {{kUp, COLUMN::BAG, 0},   {kRight, COLUMN::BOX, 0}, {kDown, COLUMN::BOX, 1},
                        {kLeft, COLUMN::BAG, 1}, {kRight, COLUMN::BOX, 1}};
  for (const Step& s : steps) {
    key(s.key);
    EXPECT_EQ(screen._choice_mode, s.column);
    EXPECT_EQ(screen._choice_item, s.row);
  }
  // Twelve presses from row 1 are more than the eight needed, so the heart has to stop at box row
  // 9 instead of wrapping round.
  for (int i = 0; i < 12; ++i) key(kDown);
  EXPECT_EQ(screen._choice_item, 9);
  // The bag ends at row 7, so the row is limited when the column changes; 9 kept as it was would
  // point past the last slot.
  key(kLeft);
  EXPECT_EQ(screen._choice_item, 7);
  for (int i = 0; i < 3; ++i) key(kDown);
  EXPECT_EQ(screen._choice_item, 7);
  key(kCancel);
  EXPECT_EQ(count("ui_box"), 0);
  EXPECT_TRUE(player->_moveable_box);
  // The check for an empty log comes first because back() needs at least one sound.
  EXPECT_TRUE(sounds().empty() || sounds().back() != "snd_menu_switch");
}

TEST_F(Box, the_lists_show_every_slot_and_headings_follow_the_language) {
  stand();
  bag({"item_apple"});
  box(0, {"item_vuz"});
  hw::ui_box& screen = open_box();
  const std::string prefix = hw::kDialogFontPrefix;
  // Each of the eight bag slots ends with "&", empty ones included, so one apple is followed by
  // eight of them.
  EXPECT_EQ(markup_of(screen._inst_item_inventory, prefix), "{font 0}Apple&&&&&&&&");
  EXPECT_EQ(markup_of(screen._inst_inventory, prefix), "{font 1}INVENTORY");
  EXPECT_EQ(markup_of(screen._inst_finish, prefix), "{font 1}Press [X] to finish");
  // The language changes while no screen is open, so the second one builds its headings in Chinese
  // from the start.
  game->destroy(screen);
  game->global.language = 1;
  hw::ui_box& chinese = open_box();
  EXPECT_EQ(markup_of(chinese._inst_box, prefix), "{font 0}箱子");
  EXPECT_EQ(markup_of(chinese._inst_finish, prefix), "{font 0}按下 {font 0}[X]{font 0} 以完成");
}

TEST_F(Box, behind_a_dialog_box_it_waits_inert_and_opens_once_the_box_has_closed) {
  stand();
  hw::Dialog_Add(*game, "* Hello.");
  hw::Dialog_Start(*game);
  auto* screen = game->create<hw::ui_box>(0, 0);
  frames(3);
  EXPECT_EQ(screen->_state, hw::BOX_STATE::WAITING);
  // The player is already held while the screen waits, so closing the dialog box leaves no moment
  // to walk away.
  EXPECT_FALSE(player->_moveable_box);
  key(kRight);
  EXPECT_EQ(screen->_choice_mode, COLUMN::BAG) << "inert while the dialog box is open";
  EXPECT_FALSE(game->exists(screen->_inst_inventory));
  // Dropping the earlier rectangles makes the check see just the next frame.
  renderer.rectangles.clear();
  frames(1);
  EXPECT_TRUE(std::none_of(renderer.rectangles.begin(), renderer.rectangles.end(),
                           [](const rt::RecordedRectangle& r) { return r.colour == rt::c_red; }))
      << "nothing drawn while waiting";
  // The same key finishes and closes the dialog. The limit of 60 ends the loop if the box never
  // closes, and the assertion then reports it.
  for (int i = 0; i < 60 && count("ui_dialog") > 0; ++i) key(kConfirm);
  ASSERT_EQ(count("ui_dialog"), 0);
  frames(1);
  EXPECT_EQ(screen->_state, hw::BOX_STATE::ACTIVE);
  EXPECT_TRUE(game->exists(screen->_inst_inventory));
}

TEST_F(Box, the_chest_opens_it_and_an_item_goes_in) {
  stand();
  bag({"item_apple"});
  player->dir = 180;
  game->create<hw::char_sign_chest>(305, 97);
  frames(1);
  hw::ui_box* screen = nullptr;
  // Confirm first works the chest and then its dialog, so it is pressed until the screen exists;
  // the limit keeps a failure from looping for ever.
  for (int i = 0; i < 200 && !screen; ++i) {
    key(kConfirm);
    screen = game->first<hw::ui_box>();
  }
  ASSERT_NE(screen, nullptr);
  frames(1);
  ASSERT_EQ(screen->_state, hw::BOX_STATE::ACTIVE);
  key(kConfirm);
  // Index 8 is the ninth of ten slots: eight were filled, so the apple lands in the first free
  // one.
  EXPECT_EQ(box_now(0)[8], "item_apple") << "the new game's box had two free slots";
  EXPECT_EQ(hw::Item_GetNumber(*game), 0);
}

}  // namespace
