// The side menu: the heart follows a move one step later, a selection past an end wraps in the
// next step, and a confirm stores its answer before the page's commands after the pause run.
#include <gtest/gtest.h>

#include "core/input/logical_inputs.h"
#include "dialog/dialog_rig.h"
#include "text/dialog_queue.h"
#include "text/side_menu.h"
#include "text/typer_services.h"
#include "text/ui_dialog.h"

namespace {

using hw::SideMenu;
using hw::SideMenuInput;
using hw::step_side_menu;

struct Step {
  SideMenuInput input;
  int select_after;
  double souly_after;
};

// The rows share one menu, so each expectation builds on the state the row before it left. The
// trace number counts rows from 0.
void run(SideMenu& menu, bool top, std::initializer_list<Step> steps) {
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    step_side_menu(menu, top, s.input);
    EXPECT_EQ(menu.select, s.select_after);
    EXPECT_EQ(menu.souly, s.souly_after);
  }
}

constexpr SideMenuInput kNone{}, kUp{.up = true}, kDown{.down = true};

// A move past an end leaves select out of range, at 0 or 4, for one step. The heart is placed by
// the selection the step began with, and a value without a row leaves it where it was, so a wrap
// reaches the heart two steps after the key.
TEST(SideMenu, at_the_top_up_past_the_first_wraps_to_the_last_with_the_heart_one_step_behind) {
  SideMenu menu{.count = 3};
  run(menu, true,
      {
          {kNone, 1, 197},  // placed on option 1
          {kUp, 0, 197},    // moved past the top; the heart stays
          {kNone, 3, 197},  // wrapped; the heart still shows where it was
          {kNone, 3, 257},  // and now follows
          {kDown, 4, 257},
          {kNone, 1, 257},
          {kNone, 1, 197},
      });
}

// Above the bottom box the rows climb, so up raises select and down lowers it, the reverse of the
// top placement.
TEST(SideMenu, at_the_bottom_the_options_run_upwards_and_up_selects_the_next) {
  SideMenu menu{.count = 2};
  run(menu, false,
      {
          {kNone, 1, 288},
          {kUp, 2, 288},
          {kNone, 2, 258},  // "No" stands above "Yes"
          {kUp, 3, 258},
          {kNone, 1, 258},
          {kNone, 1, 288},
          {kDown, 0, 288},
          {kNone, 2, 288},
      });
}

TEST(SideMenu, moves_play_a_switch_each_and_a_single_option_never_moves) {
  SideMenu two{.count = 2};
  // Both keys in one step count as two moves but cancel out, so two switch sounds are due although
  // the selection ends where it began.
  EXPECT_EQ(step_side_menu(two, true, {.up = true, .down = true}).moves, 2);
  EXPECT_EQ(two.select, 1);

  SideMenu one{.count = 1};
  hw::SideMenuStep step = step_side_menu(one, true, {.up = true, .confirm = true});
  EXPECT_EQ(step.moves, 0);
  // Answers count from 0 while select counts from 1, so confirming option 1 answers 0.
  EXPECT_EQ(step.answer, 0);
  EXPECT_EQ(one.select, 1);

  SideMenu none{};
  EXPECT_FALSE(step_side_menu(none, true, {.confirm = true}).answer) << "no side menu, no answer";
  EXPECT_EQ(none.souly, 0);
}

// The move is applied before the confirm. At the top, up takes 1 to 0, which wraps to option 3 and
// answers 2, while down goes to option 2 and answers 1. At the bottom the two keys swap roles.
TEST(SideMenu, a_confirm_with_a_move_past_an_end_answers_the_option_the_heart_wraps_to) {
  struct Case {
    bool top;
    SideMenuInput input;
    int answer;
  };
  for (Case c : {Case{true, {.up = true, .confirm = true}, 2}, Case{true, {.down = true, .confirm = true}, 1},
                 Case{false, {.down = true, .confirm = true}, 2}, Case{false, {.up = true, .confirm = true}, 1}}) {
    SideMenu menu{.count = 3};
    step_side_menu(menu, c.top, {});
    EXPECT_EQ(step_side_menu(menu, c.top, c.input).answer, c.answer);
  }
}

TEST(SideMenu, more_options_than_the_box_has_texts_for_count_as_five) {
  // With the count held to five, 9 is past the end and wraps to 1. The heart would follow in a
  // later step.
  SideMenu menu{.count = 9, .select = 9};
  step_side_menu(menu, true, {});
  EXPECT_EQ(menu.select, 1);
  EXPECT_EQ(menu.souly, 0) << "option 9 has no place";
}

TEST(SideMenu, the_answer_is_stored_before_the_commands_after_the_page_pause_run) {
  test::DialogRig rig;
  std::vector<double> seen_by_page;
  // The command reads the answer back at the moment the page runs it. Had it run before the
  // confirm was stored, it would have seen the rig's -1 for "no answer yet".
  hw::register_typer_command(rig.game, "test_read_choice", [&](hw::CommandContext&, hw::CommandArgs) {
    seen_by_page.push_back(rig.game.state<hw::TyperServices>().get_choice_flag());
  });
  hw::Dialog_Add(rig.game, "Open it?{pause}{test_read_choice}{end}");
  hw::Dialog_Start(rig.game);
  hw::ui_dialog& box = *rig.game.first<hw::ui_dialog>();
  box.side.count = 2;
  box._choice_texts = {"Yes", "No"};
  // Gives the page time to type out to its pause, which the confirm then releases.
  rig.frames(30);
  // Without a player the box stands at the bottom, where up goes from "Yes" to "No", so the stored
  // answer is 1.
  rig.frame({hw::INPUT::UP});
  rig.frame({hw::INPUT::CONFIRM});
  EXPECT_EQ(rig.answers, std::vector<double>{1});
  EXPECT_EQ(seen_by_page, std::vector<double>{1});
  EXPECT_EQ(rig.sounds, (std::vector<std::string>{"snd_menu_switch", "snd_menu_confirm"}));
  EXPECT_EQ(rig.game.count<hw::ui_dialog>(), 1) << "the box closes in the next step";
  rig.frame();
  EXPECT_EQ(rig.game.count<hw::ui_dialog>(), 0);
}

}  // namespace
