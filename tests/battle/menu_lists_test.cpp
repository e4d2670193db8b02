// The five-line ACT and ITEM lists with their scrollbars, and the item operations of the bag.
#include "battle/enemy_slot_fields.h"
#include "battle/menu/menu_scrollbar.h"
#include "menu_rig.h"
#include "text/text_typer.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// The rows of a list's markup: the text between the colour commands and each "&".
Lines list_rows(const std::string& markup) {
  Lines rows;
  std::size_t at = 0;
  // Anything before the first colour command is skipped, so a prefix does not count as a row. A
  // last row without "&" runs to the end of the string: `end` is then npos, and the next find from
  // there stops the loop.
  while ((at = markup.find("{color `", at)) != std::string::npos) {
    const std::size_t text = markup.find("}", at) + 1, end = markup.find('&', text);
    // White marks the chosen row, shown here by a leading "*": "{color `white`}Use&" becomes
    // "*Use". The 14 is the length of the command up to its second backquote.
    const bool white = markup.compare(at, 14, "{color `white`") == 0;
    rows.push_back((white ? "*" : "") + markup.substr(text, end - text));
    at = end;
  }
  return rows;
}

class MenuLists : public MenuGame {
 protected:
  void SetUp() override { start_menu(); }
  // Names all eight actions whatever `actions` is, so only the count limits the list. The two
  // confirms pass the ACT button and the target. A failed ASSERT here leaves just this helper, and
  // the calling test runs on.
  void open_act_list(int actions) {
    hw::Battle_SetEnemyActionNumber(*game, 1, actions);
    for (int a = 0; a < 8; ++a) hw::Battle_SetEnemyActionName(*game, 1, a, "A" + std::to_string(a));
    hw::Battle_SetMenuChoiceButton(*game, 1, false);
    press({kConfirm});
    press({kConfirm});
    ASSERT_EQ(page(), hw::MENU_PAGE::ACT_LIST);
  }
  // The scrollbar's drawing of the last frame: the counter, and which arrows showed.
  struct Drawn {
    std::string counter;
    bool up = false, down = false;
    int dots = 0;
  };
  // Reads what the renderer recorded, so the tests run a frame after the last key press before
  // they call it.
  Drawn drawn() {
    Drawn d;
    const rt::SpriteId dot = game->sprites().find("spr_battle_menu_item_scrollbar_dot");
    const rt::SpriteId arrow = game->sprites().find("spr_battle_menu_item_scrollbar_arrow");
    for (const auto& s : renderer.sprites) {
      d.dots += s.sprite == dot;
      // Both arrows are the same sprite; the one flipped upside down, with a negative yscale, is
      // the down arrow.
      if (s.sprite == arrow) (s.yscale < 0 ? d.down : d.up) = true;
    }
    for (const auto& t : renderer.texts)
      if (t.text.starts_with("(")) d.counter = t.text;
    return d;
  }
};

TEST_F(MenuLists, the_act_list_scrolls_through_eight_actions_to_the_last) {
  open_act_list(8);
  // The chosen action stays on the middle one of the five lines, so the two above the first action
  // are empty.
  EXPECT_EQ(list_rows(box_text(0)), (Lines{"", "", "*A0", "A1", "A2"}));
  EXPECT_TRUE(box_text(0).starts_with(hw::kBoardListPrefix)) << "typed at depth -500 into the board";
  frames(1);
  Drawn first = drawn();
  EXPECT_EQ(first.counter, "(1/8)");
  EXPECT_FALSE(first.up);
  EXPECT_TRUE(first.down);
  EXPECT_EQ(first.dots, 8);
  // Seven presses reach the last action; the eighth shows that the list stops there and does not
  // wrap round to A0.
  for (int i = 0; i < 8; ++i) press({kDown});
  EXPECT_EQ(hw::Battle_GetMenuChoiceAction(*game), 7);
  EXPECT_EQ(list_rows(box_text(0)), (Lines{"A5", "A6", "*A7", "", ""})) << "names past the table are empty";
  frames(1);
  // The counter starts at 1 while the choice starts at 0: action 7 reads "(8/8)".
  Drawn last = drawn();
  EXPECT_EQ(last.counter, "(8/8)");
  EXPECT_TRUE(last.up);
  EXPECT_FALSE(last.down);
}

TEST_F(MenuLists, one_item_shows_alone_with_its_help_text_and_no_arrows) {
  fill_bag(1);
  hw::Battle_SetMenuChoiceButton(*game, 2, false);
  press({kConfirm});
  frames(1);
  EXPECT_EQ(list_rows(box_text(0)), (Lines{"", "", "*Probe", "", ""}));
  const Drawn d = drawn();
  EXPECT_EQ(d.counter, "(1/1)");
  EXPECT_FALSE(d.up || d.down);
  auto* bar = game->first<hw::battle_menu_item_scrollbar>();
  ASSERT_NE(bar, nullptr);
  auto* help = static_cast<hw::text_typer*>(game->find(static_cast<rt::InstanceId>(bar->a)));
  ASSERT_NE(help, nullptr);
  // Only the end is compared, so markup ahead of the help text does not matter.
  EXPECT_TRUE(help->text().ends_with("Probe info"));
}

TEST_F(MenuLists, the_operations_read_use_info_drop_and_cancel_keeps_the_item) {
  fill_bag(3);
  hw::Battle_SetMenuChoiceButton(*game, 2, false);
  press({kConfirm});
  press({kDown});
  press({kConfirm});
  ASSERT_EQ(page(), hw::MENU_PAGE::ITEM_OPERATION);
  EXPECT_EQ(list_rows(box_text(1)), (Lines{"", "", "*Use", "Info", "Drop"}));
  press({kDown});
  press({kDown});
  // One press more than the list needs: the choice stays on Drop.
  press({kDown});
  EXPECT_EQ(list_rows(box_text(1)), (Lines{"Use", "Info", "*Drop", "", ""}));
  press({kCancel});
  EXPECT_EQ(page(), hw::MENU_PAGE::ITEM_LIST);
  EXPECT_EQ(hw::Battle_GetMenuChoiceItem(*game), 1) << "the item chosen before";
  EXPECT_EQ(game->count<hw::battle_menu_item_scrollbar>(), 1) << "the scrollbar stays";
}

// One row of the test below: `downs` is the number of presses from Use to the operation, which is
// also the first number in the logged line. `used_last` is 1 where the item must be remembered as
// used last, and -1 where it must not.
struct Operation {
  int downs;
  std::string logged;
  double used_last;  // 1: the probe item's class
};

TEST_F(MenuLists, use_info_and_drop_reach_the_item_and_end_the_menu) {
  // Use and Drop both record the item as used last; Info leaves the -1 alone.
  const Operation rows[] = {{0, "item 0 1", 1}, {1, "item 1 1", -1}, {2, "item 2 1", 1}};
  const double probe = game->classes().find("probe_item");
  for (const Operation& row : rows) {
    SCOPED_TRACE(row.logged);
    // Each row ends in DIALOG, so the next one has to go back to the menu and start with a full
    // bag.
    hw::Battle_SetState(*game, hw::BATTLE_STATE::MENU);
    fill_bag(2);
    // Without this reset the class recorded by the Use row would still be there when the Info row
    // expects -1.
    hw::battle_of(*game)->menu.item_used_last = -1;
    hw::Battle_SetMenuChoiceButton(*game, 2, false);
    press({kConfirm});
    press({kDown});
    press({kConfirm});
    for (int i = 0; i < row.downs; ++i) press({kDown});
    // Cleared just before the deciding press, so that front() is the first line this press logs
    // and not one from opening the menu.
    lines().clear();
    press({kConfirm});
    EXPECT_EQ(lines().front(), row.logged);
    EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::DIALOG);
    EXPECT_EQ(hw::Battle_GetMenuItemUsedLast(*game), row.used_last == 1 ? probe : -1);
  }
}

}  // namespace
}  // namespace test
