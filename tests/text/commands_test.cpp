// The look commands: types are checked, ranges respected, colour presets and corner orders.
#include <gtest/gtest.h>

#include "text/command_args.h"
#include "text/typer_fixture.h"

namespace {

// {instant true} lets the whole markup run within run(1), so the state returned is the one after
// its last command.
hw::TyperState state_after(const std::string& markup) {
  test::EngineRig rig("{instant true}" + markup);
  rig.run(1);
  return rig.engine.state;
}

constexpr int kYellowTop = hw::make_colour(255, 255, 195), kYellowBottom = hw::make_colour(255, 255, 60);

TEST(ColourCommands, yellow_by_name_and_by_number_give_the_gradient_and_dark_shadow) {
  // A colour number is red + 256 * green + 65536 * blue, so 65535 is red 255 with green 255, the
  // same yellow as the name gives.
  for (const char* m : {"{color `yellow`}", "{color 65535}"}) {
    auto s = state_after(m);
    EXPECT_EQ(s.look.color_text, hw::corners(kYellowTop, kYellowBottom)) << m;
    EXPECT_EQ(s.look.color_shadow, hw::corners(hw::make_colour(76, 76, 0), hw::make_colour(76, 76, 0))) << m;
  }
  auto red = state_after("{color `red`}");
  EXPECT_EQ(red.look.color_text, hw::corners(hw::make_colour(255, 195, 195), hw::make_colour(255, 60, 60)));
}

TEST(ColourCommands, other_colours_are_flat_with_the_default_shadow) {
  // Red comes first so that lime has to replace a gradient. 65280 is 255 * 256, pure green.
  auto lime = state_after("{color `red`}{color `lime`}");
  EXPECT_EQ(lime.look.color_text, hw::corners(65280, 65280));
  EXPECT_EQ(lime.look.color_shadow, hw::kDefaultShadow);
  // Names are case-sensitive: `Red` matches no preset, and the text is white, as it is for a truth
  // value.
  EXPECT_EQ(state_after("{color `Red`}").look.color_text, hw::corners(hw::kWhite, hw::kWhite));
  EXPECT_EQ(state_after("{color true}").look.color_text, hw::corners(hw::kWhite, hw::kWhite));
  // Starting from red shows that a bare {color} sets white instead of leaving the colour alone.
  auto missing = state_after("{color `red`}{color}");
  EXPECT_EQ(missing.look.color_text, hw::corners(hw::kWhite, hw::kWhite)) << "a missing colour counts as white";
  EXPECT_EQ(missing.look.color_shadow, hw::kDefaultShadow);
}

TEST(ColourCommands, corner_setters_take_one_or_four_colours_only) {
  // The first two colours are the top corners and the last two the bottom ones, here red over
  // blue.
  auto four = state_after("{color_text `red` `red` `blue` `blue`}");
  EXPECT_EQ(four.look.color_text, hw::corners(255, 16711680));
  // Two colours are neither one nor four, so the text keeps its default white.
  auto two = state_after("{color_text `red` `blue`}");
  EXPECT_EQ(two.look.color_text, hw::corners(hw::kWhite, hw::kWhite));
  // Yellow first gives a dark shadow, which {color_text} must leave in place while it makes the
  // text flat aqua.
  auto one = state_after("{color `yellow`}{color_text `aqua`}");
  EXPECT_EQ(one.look.color_text, hw::corners(16776960, 16776960));
  EXPECT_EQ(one.look.color_shadow[0], hw::make_colour(76, 76, 0)) << "one text colour keeps the shadow";
  // 1e300 is far beyond an int, so an unchecked conversion would be undefined; the outline must
  // come out white.
  EXPECT_EQ(state_after("{color_outline 1e300}").look.color_outline[0], hw::kWhite);
}

TEST(LookCommands, truth_values_only_from_true_and_false) {
  EXPECT_FALSE(state_after("{shadow 1}").look.shadow);
  EXPECT_TRUE(state_after("{shadow true}").look.shadow);
  EXPECT_TRUE(state_after("{outline true}{gui true}").look.gui);
}

struct RangeCase {
  const char* markup;
  // Untouched, font and voice are 0 while voice_single and effect are -1, so a refused command
  // shows those values.
  int font, voice, voice_single;
  double effect;
};

TEST(LookCommands, out_of_range_numbers_change_nothing) {
  // Pairs stand on both sides of a limit: font 5 is taken and 6 refused, voice 12 taken and 13
  // refused. A fraction is refused too. {voice_single 1} fails at voice 0, yet 6 is taken after
  // {voice 6}.
  const RangeCase cases[] = {
      {"{font 5}", 5, 0, -1, -1},       {"{font 6}", 0, 0, -1, -1},        {"{font 1.5}", 0, 0, -1, -1},
      {"{voice 12}", 0, 12, -1, -1},    {"{voice 13}", 0, 0, -1, -1},      {"{voice_single 0}", 0, 0, 0, -1},
      {"{voice_single 1}", 0, 0, -1, -1}, {"{voice 6}{voice_single 6}", 0, 6, 6, -1},
      {"{effect 0}", 0, 0, -1, 0},      {"{effect -2}", 0, 0, -1, -1},
  };
  for (const auto& c : cases) {
    auto s = state_after(c.markup);
    EXPECT_EQ(s.font, c.font) << c.markup;
    EXPECT_EQ(s.voice, c.voice) << c.markup;
    EXPECT_EQ(s.voice_single, c.voice_single) << c.markup;
    EXPECT_EQ(s.look.effect, c.effect) << c.markup;
  }
}

TEST(LookCommands, number_setters_reach_their_fields) {
  // Later setters override one half of a pair: {scale 3} then {scale_x 4} leaves 4 across and 3
  // down.
  auto s = state_after("{shadow_pos 2}{shadow_y 3}{alpha 0.5}{alpha_outline 0.25}{scale 3}{scale_x 4}{depth -500}");
  EXPECT_EQ(s.look.shadow_x, 2);
  EXPECT_EQ(s.look.shadow_y, 3);
  EXPECT_EQ(s.look.alpha, 0.5);
  EXPECT_EQ(s.look.alpha_outline, 0.25);
  EXPECT_EQ(s.look.scale_x, 4);
  EXPECT_EQ(s.look.scale_y, 3);
  EXPECT_EQ(s.depth, -500);
}

TEST(LookCommands, a_command_changes_only_glyphs_typed_after_it) {
  // Each glyph keeps the look it was typed with, although both are typed in the same step. Corner
  // 3 is at the bottom, so it holds red's lower shade.
  test::EngineRig rig("{instant true}a{color `red`}{depth 7}b");
  rig.run(1);
  ASSERT_EQ(rig.sink.glyphs.size(), 2u);
  EXPECT_EQ(rig.sink.glyphs[0].look.color_text[0], hw::kWhite);
  EXPECT_EQ(rig.sink.glyphs[0].depth, 0);
  EXPECT_EQ(rig.sink.glyphs[1].look.color_text[3], hw::make_colour(255, 60, 60));
  EXPECT_EQ(rig.sink.glyphs[1].depth, 7);
}

TEST(MacroCommands, define_insert_undefine) {
  // Only the first insert types: the number 5 becomes the glyph 5, the second finds N gone, and
  // the third has no usable value.
  test::EngineRig rig("{instant true}{define `N` 5}{insert N}{undefine `N`}{insert N}{define `S` true}{insert S}");
  rig.run(1);
  ASSERT_EQ(rig.sink.glyphs.size(), 1u) << "an undefined macro is no value, a truth value is not insertable";
  EXPECT_EQ(rig.sink.glyphs[0].code, U'5');
  EXPECT_EQ(rig.engine.macros.find("N"), nullptr);
  EXPECT_EQ(rig.engine.macros.find("S"), nullptr);
}

TEST(MacroCommands, macros_belong_to_one_typer) {
  // Both rigs are alive at once, so a macro table shared between typers would show X in `b`.
  test::EngineRig a("{define `X` 1}");
  test::EngineRig b("");
  a.run(1);
  EXPECT_NE(a.engine.macros.find("X"), nullptr);
  EXPECT_EQ(b.engine.macros.find("X"), nullptr);
}

TEST(SpriteCommand, types_a_sprite_at_the_cursor_and_advances_by_its_width) {
  // The rig starts empty because the sprite must be registered before the markup that names it
  // runs.
  test::EngineRig rig("");
  rig.sprites.add({.name = "spr_medal", .width = 12, .height = 12, .xorigin = 6, .yorigin = 6});
  rig.engine.text() = "{instant true}a{sprite `spr_medal` 2}{sprite `spr_none`}{sprite 99}b";
  rig.run(1);
  ASSERT_EQ(rig.sink.glyphs.size(), 3u);
  const auto& s = rig.sink.glyphs[1];
  EXPECT_EQ(s.sprite, 0);
  EXPECT_EQ(s.sprite_image, 2);
  // `a` moves the cursor to 10 and the sprite's origin adds 6, giving 16. The next glyph stands at
  // 10 + 12 = 22; the two unknown sprites type nothing and take no room.
  EXPECT_DOUBLE_EQ(s.x, 16);
  EXPECT_DOUBLE_EQ(s.y, 6);
  EXPECT_DOUBLE_EQ(rig.sink.glyphs[2].x, 22);
}

}  // namespace
