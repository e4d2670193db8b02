// The fader and the camera in a real window.
#include "runtime/draw/colour.h"
#include "window_view/view_window_rig.h"

namespace test {
namespace {

using FaderCameraWindowTest = ViewWindowTest;

class BorderedFaderWindowTest : public ViewWindowTest {
 protected:
  BorderedFaderWindowTest() : ViewWindowTest(960, 540) {}
};

TEST_F(BorderedFaderWindowTest, half_faded_veil_covers_the_game_area_under_the_labels_above_it) {
  hw::Border_SetEnabled(game, true);
  hw::Border_SetSprite(game, hw::Border_Get_Sprite(game, 3), false);
  fill_room(rt::c_white);
  hook->depth = -2000;  // in front of the fader, as the world's labels are
  hook->gui = [](rt::Renderer& r) {
    r.set_colour(rt::make_colour_rgb(0, 0, 255));
    r.draw_rectangle(10, 10, 10, 10, false);
    r.set_colour(rt::c_white);
  };
  veil->alpha = 0.5;
  frame();
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgb(400, 300)[c], 128, 1) << c;
  EXPECT_EQ(rgb(170, 40), kBlue);
  EXPECT_EQ(rgb(5, 5), (Rgb{255, 40, 140}));  // the border picture is never veiled
  EXPECT_EQ(rgb(159, 300), (Rgb{255, 255, 0}));
}

TEST_F(FaderCameraWindowTest, a_fade_reaches_half_its_way_in_half_its_frames) {
  fill_room(rt::c_white);
  veil->color = rt::c_red;
  hw::Fader_Fade(game, 0, 1, 20);
  advance(9);
  frame();
  const Rgb half = rgb(320, 240);
  EXPECT_EQ(half[0], 255);
  EXPECT_NEAR(half[1], 128, 1);
  advance(9);
  frame();
  EXPECT_EQ(rgb(320, 240), kRed);
}

TEST_F(FaderCameraWindowTest, the_camera_shakes_and_zooms_the_room) {
  hook->draw = [](rt::Renderer& r) {
    r.set_colour(rt::c_red);
    r.draw_rectangle(0, 0, 9, 9, false);
    r.set_colour(rt::c_white);
  };
  hw::Camera_Shake(game, 2, 0);
  frame();  // the view moves 2 right: the square shows 2 pixels further left
  EXPECT_EQ(rgb(7, 5), kRed);
  EXPECT_EQ(rgb(8, 5), kBlack);
  frame();  // then 1 left
  EXPECT_EQ(rgb(10, 5), kRed);
  EXPECT_EQ(rgb(11, 5), kBlack);
  cam->scale_x = 2;
  cam->scale_y = 2;
  advance(1);
  frame();
  EXPECT_EQ(rgb(19, 19), kRed);
  EXPECT_EQ(rgb(20, 19), kBlack);
}

}  // namespace
}  // namespace test
