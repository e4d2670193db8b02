// The blur, the kaleidoscope, the starfield and the water band in a real window.
#include <cmath>

#include "core/effects/effect_makers.h"
#include "core/effects/effect_water.h"
#include "core/util/by_name.h"
#include "window_effects/effects_window_rig.h"

namespace test {
namespace {

class ScreenEffectsWindowTest : public EffectsWindowTest {
 protected:
  // White left of x 320, black from it.
  void show_edge() {
    hook->draw = [](rt::Renderer& r) {
      r.set_colour(rt::c_white);
      r.draw_rectangle(0, 0, 319, 479, false);
    };
  }
  bool soft_edge() const {
    const int left = rgb(318, 240)[0], right = rgb(321, 240)[0];
    return left < 250 && right > 5;
  }
};

TEST_F(ScreenEffectsWindowTest, a_blur_softens_an_edge_and_is_gone_after_31_frames) {
  show_edge();
  hw::Blur_Make(game);
  frame();
  EXPECT_TRUE(soft_edge());
  EXPECT_EQ(rgb(100, 240), kWhite);
  EXPECT_EQ(rgb(540, 240), kBlack);
  advance(29);
  frame();
  EXPECT_FALSE(hw::exists_by_name(game, "obj_effect_blur"));
  EXPECT_EQ(rgb(319, 240), kWhite);
  EXPECT_EQ(rgb(320, 240), kBlack);
}

TEST_F(ScreenEffectsWindowTest, a_lasting_blur_and_the_cameras_shake_blur_soften_the_picture) {
  show_edge();
  hw::Blur_Make(game, -1, 0.3);
  advance(40);
  frame();
  EXPECT_TRUE(soft_edge());
  hw::destroy_by_name(game, "obj_effect_blur");

  hw::Camera_Shake(game, 0, 0, 0, 0, false, false, 1, 1, true);
  frame();
  EXPECT_TRUE(soft_edge());
}

TEST_F(ScreenEffectsWindowTest, the_kaleidoscope_and_the_starfield_draw_over_the_room) {
  show_bands();
  rt::Instance* kaleidoscope = hw::create_by_name(game, "obj_effect_kaleidoscope", 0);
  frame();
  // The folds sample the middle of the picture (green and blue) everywhere.
  EXPECT_NE(rgb(100, 240), kRed);
  EXPECT_TRUE(lit(0, 0, 200, 480));
  game.destroy(*kaleidoscope);

  hw::create_by_name(game, "obj_effect_space", -10);
  frame();
  const Rgb sky = rgb(5, 475);
  EXPECT_GT(sky[2], sky[0]) << "a dark blue sky over the whole room";
  const Box stars = box_where(0, 0, 640, 480, [](Rgb c) { return c[0] > 60; });
  EXPECT_LT(stars.top, 120) << "stars all over";
  EXPECT_GT(stars.bottom, 360);
}

// After the first frame the wave counter is 1, so the band has floor(40 + 3 cos(1/20)) = 42 rows.
TEST_F(ScreenEffectsWindowTest, the_water_band_covers_the_bottom_rows_up_from_row_479) {
  fill_room(rt::c_red);
  auto* water = static_cast<hw::obj_effect_water*>(hw::create_by_name(game, "obj_effect_water", 0));
  water->height = 40;
  frame();
  const Rgb tinted{128, 128, 128};  // red under aqua at half opacity
  auto near = [](Rgb a, Rgb b) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(a[c] - b[c]) > 2) return false;
    return true;
  };
  EXPECT_TRUE(near(rgb(320, 479), tinted));
  EXPECT_TRUE(near(rgb(320, 438), tinted));
  EXPECT_EQ(rgb(320, 437), kRed);
  // Each row is shifted right by about 5 px over black.
  EXPECT_TRUE(near(rgb(1, 479), (Rgb{0, 128, 128})));
}

}  // namespace
}  // namespace test
