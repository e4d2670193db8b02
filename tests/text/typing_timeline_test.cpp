// What markup types frame by frame: speed, sleeps, pauses, skipping, instant, inserts and choices.
#include <gtest/gtest.h>

#include "text/typer_fixture.h"

namespace {

// Frames count from 0, both in keys and in the expected string, where an empty stretch between
// bars is a frame without a glyph.
struct TimelineCase {
  const char* name;
  const char* markup;
  int frames;
  std::map<int, std::string> keys;
  const char* expected;  // glyphs typed per frame, frames joined by '|'
};

// A speed of 3 puts three empty frames between two glyphs. {sleep 2} costs three: one where it is
// set and two that count down, so b comes in frame 4. Cancel in frame 1 types b, c and d at once,
// ignoring speed and sleep, but stops at the pause. Inserted text is read as markup, so a speed
// set inside it still holds for the y that follows.
const TimelineCase kTimeline[] = {
    {"empty_text_idles", "", 3, {}, "||"},
    {"speed_0_one_glyph_per_frame", "abc", 4, {}, "a|b|c|"},
    {"speed_3_one_glyph_every_4_frames", "{speed 3}ab", 5, {}, "a||||b"},
    {"negative_speed_changes_nothing", "{speed -1}ab", 2, {}, "a|b"},
    {"bare_word_is_no_number", "{speed fast}ab", 2, {}, "a|b"},
    {"spaces_cost_no_frame", "a   b", 2, {}, "a|b"},
    {"spaces_take_a_tick_without_skip_space", "{skip_space false}a b", 3, {}, "a||b"},
    {"ideographic_space_costs_no_frame", "a\xE3\x80\x80" "b", 2, {}, "a|b"},
    {"sleep_stops_the_tick", "a{sleep 2}bc", 6, {}, "a||||b|c"},
    {"line_breaks_cost_nothing", "a&b\nc", 3, {}, "a|b|c"},
    {"escaped_signs_are_glyphs", "\\&\\{\\\\", 3, {}, "&|{|\\"},
    {"unknown_command_types_nothing", "{room_name_missing}{skipping 1}a", 1, {}, "a"},
    {"unclosed_command_runs_nothing", "a{speed 3", 3, {}, "a||"},
    {"pause_waits_for_confirm", "a{pause}b", 4, {{2, "c"}}, "a||b|"},
    {"instant_types_to_the_pause", "{instant true}abc{pause}de", 3, {{1, "c"}}, "abc|de|"},
    {"instant_ignores_sleep", "{instant true}a{sleep 30}b", 1, {}, "ab"},
    {"cancel_skips_to_the_pause_without_sleeps", "{speed 5}abc{sleep 9}d{pause}e", 3, {{1, "x"}}, "a|bcd|"},
    {"cancel_while_paused_does_nothing", "a{pause}b", 4, {{2, "x"}}, "a|||"},
    {"not_skippable_ignores_cancel", "{skippable false}{speed 2}ab", 2, {{1, "x"}}, "a|"},
    {"insert_is_read_as_markup", "{define `N` 5}{insert N}{insert `{speed 1}x`}yz", 5, {}, "5|x||y|"},
    {"if_then_else", "{if 3 `>` 2 `yes` `else` `no`}{if 1 `>` 2 `yes` `else` `no`}", 6, {}, "y|e|s|n|o|"},
    {"if_other_else_word_inserts_nothing", "{if 1 `>` 2 `yes` `otherwise` `no`}a", 1, {}, "a"},
    {"if_string_against_number_types_nothing", "{if `a` `==` 1 `yes`}b", 1, {}, "b"},
    {"if_truth_values_compare_as_numbers", "{if true `==` 1 `t`}", 1, {}, "t"},
    {"if_bad_operator_does_nothing", "{if 1 `=` 1 `t`}b", 1, {}, "b"},
    {"if_strings_by_code", "{if `abc` `<` `abd` `t`}", 1, {}, "t"},
    {"end_stops_reading", "a{end}b", 3, {}, "a||"},
    {"chinese_glyphs_are_one_glyph_each", "\xE4\xBD\xA0\xE5\xA5\xBD", 2, {}, "\xE4\xBD\xA0|\xE5\xA5\xBD"},
};

class Timeline : public ::testing::TestWithParam<TimelineCase> {};

// Every row gets a new rig, so no speed, macro or pause carries over.
TEST_P(Timeline, types_frame_by_frame) {
  const TimelineCase& c = GetParam();
  test::EngineRig rig(c.markup);
  EXPECT_EQ(rig.run(c.frames, c.keys), c.expected);
}

// The row's name becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Typer, Timeline, ::testing::ValuesIn(kTimeline),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TyperChoice, right_then_confirm_stores_1_in_macro_and_flag_and_resumes_after_pause) {
  test::EngineRig rig("{choice 0} Retry {choice 1} Quit{instant false}{choice `CHOICE`}{pause}{insert CHOICE}");
  // The nine visible letters take nine frames, so 30 is more than enough to reach the pause with
  // choice 0 selected.
  rig.run(30);
  EXPECT_EQ(rig.engine.state.choice, 0);
  // Left on choice 0 changes nothing, right moves to 1, and confirm stores it. In that same frame
  // reading resumes after the pause, and the macro inserts the 1 that is typed.
  EXPECT_EQ(rig.run(3, {{0, "l"}, {1, "r"}, {2, "c"}}), "||1");
  EXPECT_EQ(rig.choice_flags, std::vector<double>{1});
  EXPECT_EQ(rig.engine.state.choice, -1);
  ASSERT_NE(rig.engine.macros.find("CHOICE"), nullptr);
  EXPECT_EQ(std::get<double>(*rig.engine.macros.find("CHOICE")), 1);
  std::vector<std::string> effects;
  // Typing blips are in the same list, so the menu sounds are picked out by prefix. A single
  // switch sound shows that the left press made none.
  for (auto& s : rig.sounds)
    if (s.starts_with("snd_menu")) effects.push_back(s);
  EXPECT_EQ(effects, (std::vector<std::string>{"snd_menu_switch", "snd_menu_confirm"}));
}

TEST(TyperChoice, confirm_without_macro_still_stores_the_flag_and_left_on_0_does_nothing) {
  test::EngineRig rig("{choice}");
  rig.run(1);
  // Both keys go down in the same frame, and the stored answer must still be 0.
  rig.run(1, {{0, "lc"}});
  EXPECT_EQ(rig.choice_flags, std::vector<double>{0});
}

TEST(TyperVoice, one_blip_per_frame_and_none_while_instant_or_skipping) {
  // The letters a and b each sound the default voice, c and d are instant, e has voice -1 and is
  // silent, and f uses the sample fixed to 3.
  test::EngineRig rig("ab{instant true}cd{instant false}{voice -1}e{voice 6}{voice_single 3}f");
  rig.run(6);
  EXPECT_EQ(rig.sounds, (std::vector<std::string>{"snd_voice_default", "snd_voice_default", "snd_voice_wendal_3"}));
}

TEST(TyperVoice, an_unfixed_wendal_voice_picks_samples_of_its_own_group) {
  test::EngineRig rig("{voice 6}abcdefghijkl");
  rig.run(12);
  ASSERT_EQ(rig.sounds.size(), 12u);
  // Which sample is picked may vary, so just the group's prefix is checked.
  for (const auto& s : rig.sounds) EXPECT_TRUE(s.starts_with("snd_voice_wendal_")) << s;
}

TEST(TyperEnd, end_inside_inserted_text_stops_all_reading) {
  test::EngineRig rig("{define `A` `{end}x`}{insert A}");
  // The second frame would type the x after {end} if reading went on, so it has to pass without a
  // glyph.
  rig.run(2);
  EXPECT_TRUE(rig.sink.ended);
  EXPECT_TRUE(rig.engine.finished());
  EXPECT_TRUE(rig.sink.glyphs.empty());
}

}  // namespace
