// The dialog box's rows: option texts and heart positions of all five options in both placements,
// and the options box following the measures.
#include <gtest/gtest.h>

#include "text/dialog_layout.h"

namespace {

// Options count from 1 and rows are 30 apart, so option 3 is at 180 + 60 = 240 under the top box
// and at 271 - 60 = 211 above the bottom one. The heart is 17 below its text in both placements.
TEST(DialogLayout, option_rows_run_down_from_the_top_box_and_up_from_the_bottom_box) {
  const double top_text[] = {180, 210, 240, 270, 300}, top_heart[] = {197, 227, 257, 287, 317};
  const double bottom_text[] = {271, 241, 211, 181, 151}, bottom_heart[] = {288, 258, 228, 198, 168};
  for (int i = 1; i <= hw::kMaxSideOptions; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hw::option_text_y(true, i), top_text[i - 1]);
    EXPECT_EQ(hw::side_heart_y(true, i), top_heart[i - 1]);
    EXPECT_EQ(hw::option_text_y(false, i), bottom_text[i - 1]);
    EXPECT_EQ(hw::side_heart_y(false, i), bottom_heart[i - 1]);
  }
}

TEST(DialogLayout, the_options_box_grows_left_from_the_right_edge_and_away_from_the_dialog_box) {
  using hw::Rect;
  hw::DialogLayout top = hw::layout_dialog(true, 0, 100, 150);
  // The right edge stays at 462 + 148 = 610 whatever the measured width. The top edge is fixed at
  // 166 here, while in the bottom placement the lower edge is fixed at 144 + 172 = 316.
  EXPECT_EQ(top.options.white, (Rect{462, 166, 148, 177}));
  EXPECT_EQ(top.options.black, (Rect{468, 172, 136, 165}));
  hw::DialogLayout bottom = hw::layout_dialog(false, 0, 100, 150);
  EXPECT_EQ(bottom.options.white, (Rect{462, 144, 148, 172}));
  EXPECT_EQ(bottom.options.black, (Rect{468, 150, 136, 160}));
  EXPECT_EQ(bottom.option_x, 499);
  EXPECT_EQ(bottom.heart_x, 484);
  EXPECT_EQ(bottom.name_tag.white, (Rect{32, 264, 22, 52})) << "an empty name keeps the tag's margins";
  EXPECT_EQ(hw::dialog_text_position(true), (hw::Spot{60, 30}));
  EXPECT_EQ(hw::dialog_text_position(false), (hw::Spot{60, 340}));
}

}  // namespace
