// Commands that answer questions and call into the game: the choice commands and their
// soft locks, game scripts by name and kind, timers by class, and the typer's fields by name.
#include <gtest/gtest.h>

#include <string>

#include "core/anim/anim.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "game_rig.h"
#include "text/game_scripts.h"
#include "text/markup_escape.h"

namespace {

using test::GameRig;

struct Screen : rt::Instance {};
template <int N>
struct ScreenOf : Screen {};

// A game with the animation system started and one fader in it, which the choice commands act on.
// The tests read veil directly to see whether a fade was started or the alpha was cleared.
struct CommandRig : GameRig {
  hw::fader* veil;
  CommandRig() {
    hw::Anim_Init(game);
    veil = game.create<hw::fader>();
  }
  // The instant prefix lets all the commands in the markup run within the single frame stepped
  // here, so their effects can be checked as soon as this returns.
  void type(const std::string& markup) {
    make("{instant true}" + markup);
    frames(1);
  }
  // The game's class of that name, or a stand-in while the game has none.
  template <int N>
  rt::ClassId screen(const char* name) {
    // Registering only when the name is unknown makes repeated calls with one name return the same
    // id, and leaves a class the game already has in place.
    if (game.classes().find(name) == rt::kNoone) game.classes().add<ScreenOf<N>, rt::Instance>(name);
    return game.classes().find(name);
  }
};

TEST(ChoiceCommands, the_storage_box_and_save_screens_open_on_yes_only) {
  // Answer 0 is yes and 1 is no.
  for (double choice : {0.0, 1.0}) {
    SCOPED_TRACE(choice);
    CommandRig rig;
    rt::ClassId box = rig.screen<0>("ui_box");
    rt::ClassId save = rig.screen<1>("ui_save");
    // The answer has to be stored before typing, because the commands read it while type() runs.
    hw::Player_SetTextTyperChoice(rig.game, choice);
    rig.type("{choice_box}{choice_save}");
    EXPECT_EQ(rig.game.count(box), choice == 0 ? 1 : 0);
    EXPECT_EQ(rig.game.count(save), choice == 0 ? 1 : 0);
    // The count rises by one for both answers, from 1 to 2 or from 0 to 1, so this command opens
    // the screen unconditionally.
    rig.type("{ui_save}");
    EXPECT_EQ(rig.game.count(save), choice == 0 ? 2 : 1) << "ui_save asks nothing";
  }
}

TEST(ChoiceCommands, retry_and_give_up_arm_the_game_over_timers_and_any_other_answer_clears_the_veil) {
  struct Case {
    double choice;
    std::vector<std::pair<int, int>> timers;  // timer, frames
  };
  // Answer 0 sets timer 10 to 140 frames and timer 7 to 30, answer 1 sets timer 11 to 140 and
  // timer 9 to 40. The answers 2 and -1 stand for neither choice and must leave all four timers
  // unset.
  const Case cases[] = {{0, {{10, 140}, {7, 30}}}, {1, {{11, 140}, {9, 40}}}, {2, {}}, {-1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    CommandRig rig;
    // The screen must exist before the command runs, since the timers are set on this instance.
    rt::Instance* screen = rig.game.create(rig.screen<2>("gameover"), 0, 0);
    // Half-dark is a start value that tells the outcomes apart: an answer without timers must
    // bring it to exactly 0 with no animation left running.
    rig.veil->alpha = 0.5;
    hw::Player_SetTextTyperChoice(rig.game, c.choice);
    rig.type("{choice_retry}");
    int armed = 0;  // of the answers' timers; the screen's own timeline runs on another
    for (int i : {7, 9, 10, 11}) armed += screen->timer[static_cast<std::size_t>(i)] > 0;
    EXPECT_EQ(armed, static_cast<int>(c.timers.size()));
    // The full frame counts are still there after the frame in type(), so the command sets them
    // after that frame's countdown.
    for (auto [timer, frames] : c.timers) EXPECT_EQ(screen->timer[static_cast<std::size_t>(timer)], frames);
    if (c.timers.empty()) {
      EXPECT_EQ(rig.veil->alpha, 0) << "nothing would lift a black veil";
      EXPECT_FALSE(hw::Anim_IsExists(rig.game, rig.veil->id(), "alpha"));
    } else {
      EXPECT_TRUE(hw::Anim_IsExists(rig.game, rig.veil->id(), "alpha")) << "the veil fades in";
    }
  }
}

TEST(ChoiceCommands, back_to_the_lobby_fades_to_black_in_29_frames_on_yes) {
  CommandRig rig;
  // The no answer comes first because both halves share one rig: once the yes answer has started a
  // fade, its absence could no longer be shown.
  hw::Player_SetTextTyperChoice(rig.game, 1);
  rig.type("{choice_back_lobby}");
  EXPECT_FALSE(hw::Anim_IsExists(rig.game, rig.veil->id(), "alpha"));
  hw::Player_SetTextTyperChoice(rig.game, 0);
  rig.type("{choice_back_lobby}");
  EXPECT_TRUE(hw::Anim_IsExists(rig.game, rig.veil->id(), "alpha")) << "with no player character, no timer but the fade";
}

TEST(ScriptCommand, runs_registered_scripts_with_arguments_of_their_kinds_only) {
  CommandRig rig;
  std::vector<std::string> calls;
  // The handler calls std::get on a[1] without a check. It may do so because the argument kinds
  // are compared with this list before a script is called.
  hw::register_game_script(rig.game, "test_pair", {hw::ScriptParam::number, hw::ScriptParam::string},
                           [&](hw::Game&, hw::CommandArgs a) { calls.push_back("pair " + std::get<std::string>(a[1])); });
  hw::register_game_script(rig.game, "test_none", {}, [&](hw::Game&, hw::CommandArgs) { calls.push_back("none"); });
  // The two scripts differ in parameter count alone, to show where the limit on arguments lies.
  // The handlers capture n by value because they run after this loop has ended.
  for (std::size_t n : {15u, 16u}) {
    hw::register_game_script(rig.game, "test_" + std::to_string(n), std::vector(n, hw::ScriptParam::number),
                             [&, n](hw::Game&, hw::CommandArgs) { calls.push_back(std::to_string(n)); });
  }
  auto values = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " 1";
    return s;
  };
  struct Case {
    std::string markup;
    std::vector<std::string> calls;
  };
  // A call needs the exact name, in the same case, and exactly the registered kinds in their
  // order; a swapped, absent, extra or wrongly typed argument means no call at all. The script
  // called by number still has its arguments checked, so of the numbers 0 to 5 just the one
  // without parameters runs. Fifteen values plus the name are accepted and sixteen are not, even
  // for a script registered with sixteen. In the last row escaping keeps the embedded command
  // inside one string argument, so test_none isn't called.
  const Case cases[] = {
      {"{script `test_pair` 2 `a`}", {"pair a"}},
      {"{script `test_none`}", {"none"}},
      {"{script `test_pair` `a` 2}", {}},
      {"{script `test_pair` 2}", {}},
      {"{script `test_pair` 2 `a` 3}", {}},
      {"{script `test_pair` 2 true}", {}},
      {"{script `Test_pair` 2 `a`}", {}},
      {"{script `nothing`}", {}},
      {"{script}", {}},
      {"{script true}", {}},
      {"{script 0}{script 1}{script 2}{script 3}{script 4}{script 5}", {"none"}},  // numbered, and called
      {"{script 99}{script -1}{script 1.5}", {}},
      {"{script `test_15`" + values(15) + "}", {"15"}},
      {"{script `test_16`" + values(16) + "}", {}},
      {"{script `test_pair` 2 `" + hw::escape_markup("}{script `test_none`}") + "`}", {"pair }{script `test_none`}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    // The rig and its registered scripts are shared by all the cases, so the record has to be
    // emptied before each one.
    calls.clear();
    rig.type(c.markup);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(AlarmCommand, sets_a_timer_of_every_instance_of_the_class_and_its_children_within_0_to_11) {
  CommandRig rig;
  rt::ClassId parent = rig.screen<3>("test_scene");
  // The second template argument is the parent class, which screen<3> has just registered. The
  // alarm names the parent and must still reach the child's instance.
  rig.game.classes().add<ScreenOf<4>, ScreenOf<3>>("test_scene_child");
  rt::Instance* scene = rig.game.create(parent, 0, 0);
  rt::Instance* child = rig.game.create(rig.game.classes().find("test_scene_child"), 0, 0);
  rig.type("{alarm `test_scene` 11 20}");
  EXPECT_EQ(scene->timer[11], 20);
  EXPECT_EQ(child->timer[11], 20);
  // Each command here breaks one rule: timer 12 or -1 is out of range, 1.5 isn't whole, the class
  // is unknown, or the frame count is a string. Rounding 1.5 to a neighbour would show up as a set
  // timer 1 or 2 below.
  rig.type("{alarm `test_scene` 12 20}{alarm `test_scene` -1 20}{alarm `test_scene` 1.5 20}{alarm `nothing` 0 20}"
           "{alarm `test_scene` 0 `20`}");
  // The loop ends before timer 11, which was really set above. An unset timer holds -1.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(scene->timer[static_cast<std::size_t>(i)], -1) << i;
}

TEST(TyperFields, every_field_is_reachable_by_name_and_tables_stay_in_range) {
  CommandRig rig;
  // The pause stops typing before c, which gives the read position a known place for the checks
  // below.
  auto* t = rig.make("{instant true}{scale 2}{font 2}{voice 3}ab{pause}c");
  rig.frames(1);
  EXPECT_EQ(t->get_number("_scale_x"), 2);
  EXPECT_EQ(t->get_number("_font"), 2);
  EXPECT_EQ(t->get_number("_voice"), 3);
  t->set_field("_color_text[3]", 255.0);
  EXPECT_EQ(t->engine().state.look.color_text[3], 255);
  EXPECT_EQ(t->get_number("_char_per_frame"), 1);
  EXPECT_TRUE(t->get_number("_paused"));
  // The position is 1-based, so 1 is taken off to index the text.
  const double after_pause = t->get_number("_char_proc");
  EXPECT_EQ(t->text().substr(static_cast<std::size_t>(after_pause) - 1), "c") << "the 1-based read position";
  for (const char* name : {"_skippable", "_skip_space", "_voice_single", "_char_frame_remain", "_angle", "_outline",
                           "_shadow_x", "_alpha_outline", "_effect", "_gui", "_color_shadow[0]", "_color_outline[3]",
                           "_choice_x[1]", "_choice_y[0]"})
    EXPECT_TRUE(t->has_field(name)) << name;
  EXPECT_FALSE(t->has_field("_color_text[4]"));

  // Values outside a table are corrected when the field is written. Font 99 drops to the last
  // index, 5, and voice -7 rises to -1. Choice 3 isn't moved to the nearest choice but becomes -1,
  // no choice. A read position of 1e9 becomes the size plus 1, one past the last byte when
  // counting from 1.
  t->set_field("_font", 99.0);
  t->set_field("_voice", -7.0);
  t->set_field("_choice", 3.0);
  t->set_field("_char_proc", 1e9);
  EXPECT_EQ(t->get_number("_font"), 5);
  EXPECT_EQ(t->get_number("_voice"), -1);
  EXPECT_EQ(t->get_number("_choice"), -1);
  EXPECT_EQ(t->get_number("_char_proc"), static_cast<double>(t->text().size()) + 1);
  rig.frames(2);  // typing and drawing go on safely
}

}  // namespace
