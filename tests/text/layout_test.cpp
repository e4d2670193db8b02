// Where glyphs land: the split at code 128, gaps, scale, spacing, line breaks and heart markers.
#include <gtest/gtest.h>

#include "text/typer_fixture.h"

namespace {

struct Placed {
  double x, y;
  hw::TyperFont font;
};

std::vector<Placed> placed(const std::string& markup) {
  test::EngineRig rig("{instant true}" + markup);
  rig.run(1);
  std::vector<Placed> out;
  for (const auto& g : rig.sink.glyphs) out.push_back({g.x, g.y, g.font});
  return out;
}

struct LayoutCase {
  const char* name;
  // Literals are split after a byte such as \xA0 because a following `a` or `b` would be read as
  // another hex digit.
  const char* markup;
  // One x, y pair per glyph in typing order. A skipped space has no pair but still moves the
  // cursor.
  std::vector<std::array<double, 2>> positions;
};

// Dialog font 10 wide and 20 high; the Chinese font 18 wide and 16 high with a gap of 1 in group 0.
const LayoutCase kLayouts[] = {
    {"latin_advances_by_width", "ab", {{0, 0}, {10, 0}}},
    {"chinese_is_centred_and_followed_by_a_gap", "\xE4\xBD\xA0" "a", {{0, 2}, {19, 0}}},
    {"scale_scales_width_gap_and_offset", "{scale 2}\xE4\xBD\xA0" "a", {{0, 4}, {38, 0}}},
    {"space_x_is_added_before_scaling", "{space_x 3}{scale_x 2}ab", {{0, 0}, {26, 0}}},
    {"skipped_space_advances_by_its_width", "a b", {{0, 0}, {20, 0}}},
    {"ideographic_space_skipped_is_a_latin_space", "a\xE3\x80\x80" "b", {{0, 0}, {20, 0}}},
    {"ideographic_space_typed_is_full_width", "{skip_space false}a\xE3\x80\x80" "b", {{0, 0}, {29, 0}}},
    {"new_line_moves_by_line_height", "a&b\nc", {{0, 0}, {0, 20}, {0, 40}}},
    {"space_y_and_scale_y_grow_lines", "{space_y 4}{scale_y 0.5}a&b", {{0, 0}, {0, 12}}},
    {"escaped_ampersand_stays_on_the_line", "a\\&b", {{0, 0}, {10, 0}, {20, 0}}},
    {"menu_group_uses_its_own_latin_font", "{font 1}ab&c", {{0, 0}, {6, 0}, {0, 12}}},
    {"font_6_changes_nothing", "{font 6}ab", {{0, 0}, {10, 0}}},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// A Chinese glyph is centred in the 20-high line at (20 - 16) / 2 = 2 and advances 18 + 1 = 19.
// Spacing is added before scaling: (10 + 3) * 2 = 26 across, and (20 + 4) * 0.5 = 12 down.
TEST_P(Layout, places_glyphs) {
  const LayoutCase& c = GetParam();
  auto got = placed(c.markup);
  // The loop indexes both lists together, so a wrong count must stop the test here.
  ASSERT_EQ(got.size(), c.positions.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x, c.positions[i][0]) << "glyph " << i;
    EXPECT_DOUBLE_EQ(got[i].y, c.positions[i][1]) << "glyph " << i;
  }
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Typer, Layout, ::testing::ValuesIn(kLayouts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LayoutSplit, codes_below_128_use_font_0_and_from_128_font_1) {
  // The bytes spell `a`, U+00E9 and U+4F60. The split goes by code point, so the accented Latin
  // letter, 233, already takes the Chinese font.
  auto g = placed("a\xC3\xA9\xE4\xBD\xA0");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].font, hw::TyperFont::dialog);
  EXPECT_EQ(g[1].font, hw::TyperFont::chs);
  EXPECT_EQ(g[2].font, hw::TyperFont::chs);
  auto battle = placed("{font 2}a\xE4\xBD\xA0");
  EXPECT_EQ(battle[1].font, hw::TyperFont::battle_chs);
}

TEST(LayoutSize, width_and_height_keep_their_largest_values_across_clear) {
  test::EngineRig rig("{instant true}abc&de&{clear}f");
  rig.run(1);
  // "abc" is 30 wide and two line breaks of 20 reach 40. {clear} drops the glyphs and returns the
  // cursor to the top, but the narrower `f` does not shrink either size.
  EXPECT_DOUBLE_EQ(rig.engine.width, 30);
  EXPECT_DOUBLE_EQ(rig.engine.height, 40);
  EXPECT_EQ(rig.sink.clears, 1);
  ASSERT_EQ(rig.sink.glyphs.size(), 1u);
  EXPECT_DOUBLE_EQ(rig.sink.glyphs[0].y, 0);
}

TEST(LayoutHeart, markers_stand_one_space_left_at_mid_line) {
  test::EngineRig rig("{instant true}ab{choice 0} x&{scale 2}{choice 1}{choice 2}");
  rig.run(1);
  const auto& s = rig.engine.state;
  // After "ab" the cursor is at 20, less one space of 10, and half of the 20-high line is 10. At
  // scale 2 on the second line, x is 0 - 20 and y is 20 + 40 / 2.
  EXPECT_DOUBLE_EQ(s.choice_x[0], 10);
  EXPECT_DOUBLE_EQ(s.choice_y[0], 10);
  EXPECT_DOUBLE_EQ(s.choice_x[1], -20);
  EXPECT_DOUBLE_EQ(s.choice_y[1], 20 + 20);
}

}  // namespace
