// The room-pass effects on a test scene: unchanged where their settings say so, tiled, split
// into colour channels, grey, and chained.
#include <functional>

#include "core/effects/effect_makers.h"
#include "core/util/by_name.h"
#include "window_effects/effects_window_rig.h"

namespace test {
namespace {

TEST_F(EffectsWindowTest, settings_that_change_nothing_leave_the_frame_as_it_was) {
  show_bands();
  // The reference frame is taken before any effect exists, so each case is compared with the bare
  // bands.
  const std::vector<std::uint8_t> scene = scene_alone();
  const struct {
    const char* what;
    std::function<rt::Instance*()> make;
  } cases[] = {
      {"Screens_Make(10, 10, 1)", [&] { return hw::Screens_Make(game, 10, 10, 1); }},
      {"RGB_Make(0)", [&] { return hw::RGB_Make(game, 0); }},
      {"Glitch_Make(0, 0)", [&] { return hw::Glitch_Make(game, 0, 0); }},
  };
  for (const auto& c : cases) {
    rt::Instance* effect = c.make();
    frame();
    EXPECT_TRUE(shown() == scene) << c.what;
    // Each effect goes before the next is made; otherwise a later case would be drawn through the
    // earlier ones too, and a difference could be put down to the wrong name.
    game.destroy(*effect);
  }
}

TEST_F(EffectsWindowTest, a_smaller_scale_tiles_the_frame_into_a_wall_of_screens) {
  show_square();
  hw::Screens_Make(game, 2, 2, 0.2);
  frame();
  // Each 128x96 copy holds the square at (20, 20) to (39, 39) of its tile.
  for (int ty = 0; ty < 5; ++ty)
    for (int tx = 0; tx < 5; ++tx) {
      // Scale 0.2 gives 5 tiles a side: 640 / 5 = 128 and 480 / 5 = 96. Offset 30 falls inside the
      // square's 20 to 39, while 10 and 50 fall on either side of it.
      const int x = tx * 128, y = ty * 96;
      EXPECT_EQ(rgb(x + 30, y + 30), kWhite) << tx << "," << ty;
      EXPECT_EQ(rgb(x + 10, y + 10), kBlack) << tx << "," << ty;
      EXPECT_EQ(rgb(x + 50, y + 50), kBlack) << tx << "," << ty;
    }
}

TEST_F(EffectsWindowTest, rgb_puts_red_up_left_and_blue_down_right_of_green) {
  show_square();
  hw::RGB_Make(game, 5);
  frame();
  EXPECT_EQ(rgb(150, 150), kWhite) << "the three copies add up";
  // Red reaches about 5 px further up and left than green, blue as far down and right. So 96 is
  // before green's first column at 100, and 203 is past its last at 199.
  EXPECT_EQ(rgb(96, 96), kRed);
  EXPECT_EQ(rgb(97, 150), kRed);
  EXPECT_EQ(rgb(203, 203), kBlue);
  EXPECT_EQ(rgb(202, 150), kBlue);
  EXPECT_EQ(rgb(94, 94), kBlack);
  EXPECT_EQ(rgb(205, 205), kBlack);
  EXPECT_EQ(rgb(150, 102), (Rgb{255, 255, 0})) << "above blue: red and green";
  EXPECT_EQ(rgb(150, 197), (Rgb{0, 255, 255})) << "below red: green and blue";
}

TEST_F(EffectsWindowTest, gray_leaves_every_pixel_equal_in_red_green_and_blue) {
  show_bands();
  hw::create_by_name(game, "obj_effect_gray", 0);
  frame();
  for (int x : {100, 300, 500, 620}) {
    EXPECT_TRUE(gray(x, 240)) << x;
    // Black also has three equal channels, so the brightness check keeps an empty frame from
    // passing as grey.
    EXPECT_GT(rgb(x, 240)[0], 0) << x;
  }
  EXPECT_GT(rgb(300, 240)[0], rgb(100, 240)[0]) << "green weighs more than red";
}

// Gray comes after rgb: the coloured fringes of the split turn grey too.
TEST_F(EffectsWindowTest, chained_effects_work_in_depth_order_on_each_others_result) {
  show_square();
  hw::create_by_name(game, "obj_effect_gray", 0);
  hw::RGB_Make(game, 5);
  hw::Screens_Make(game, 10, 10, 1);
  frame();
  // At x 97 only red was lit and at x 202 only blue, so both come out grey only if the split ran
  // first.
  for (auto [x, y] : {std::pair{97, 150}, {202, 150}, {150, 150}}) {
    EXPECT_TRUE(gray(x, y)) << x << "," << y;
    EXPECT_GT(rgb(x, y)[0], 0) << x << "," << y;
  }
  EXPECT_EQ(rgb(150, 150), kWhite);
}

}  // namespace
}  // namespace test
