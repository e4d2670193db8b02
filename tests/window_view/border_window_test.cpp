// Frames composed by the border into the window: inside the border picture, letterboxed, in
// fullscreen, with the screen layer on the same game area.
#include <algorithm>

#include "runtime/draw/colour.h"
#include "window_view/view_window_rig.h"

namespace test {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRadOuter{255, 40, 140};  // the rad picture's top-left pixel
constexpr Rgb kRadEdge{255, 255, 0};    // its frame line around the game

// The offscreen driver's display.
constexpr int kDisplayWidth = 1024, kDisplayHeight = 768;

template <int Width, int Height>
class BorderWindowTest : public ViewWindowTest {
 protected:
  BorderWindowTest() : ViewWindowTest(Width, Height) {}
  // Green at the screen layer's first and last game pixels.
  void mark_screen_layer_corners() {
    hook->gui = [](rt::Renderer& r) {
      r.set_colour(rt::make_colour_rgb(0, 255, 0));
      r.draw_rectangle(0, 0, 0, 0, false);
      r.draw_rectangle(639, 479, 639, 479, false);
      r.set_colour(rt::c_white);
    };
  }
  void show_rad_border() {
    hw::Border_SetEnabled(game, true);
    hw::Border_SetSprite(game, hw::Border_Get_Sprite(game, 3), false);
  }
  // Fullscreen where the display is the window's size, so the pixels can be read.
  void go_fullscreen() {
    if (renderer.display_width() != Width || renderer.display_height() != Height)
      GTEST_SKIP() << "display is " << renderer.display_width() << "x" << renderer.display_height();
    renderer.window_set_fullscreen(true);
    ASSERT_TRUE(renderer.window_fullscreen());
  }
};

using BorderedWindowTest = BorderWindowTest<960, 540>;
using WideWindowTest = BorderWindowTest<1000, 500>;
using DisplaySizedWindowTest = BorderWindowTest<kDisplayWidth, kDisplayHeight>;

TEST_F(BorderedWindowTest, the_960x540_layout_puts_the_game_at_160_30_inside_the_picture) {
  show_rad_border();
  fill_room(rt::c_red);
  mark_screen_layer_corners();
  frame();
  ASSERT_EQ(renderer.window_width(), 960);
  EXPECT_EQ(rgb(5, 5), kRadOuter);
  EXPECT_EQ(rgb(155, 100), kRadEdge);
  EXPECT_EQ(rgb(500, 25), kRadEdge);
  EXPECT_EQ(rgb(160, 30), kGreen);
  EXPECT_EQ(rgb(161, 30), kRed);
  EXPECT_EQ(rgb(799, 509), kGreen);
  EXPECT_EQ(rgb(798, 509), kRed);
  EXPECT_EQ(rgb(800, 509), kRadEdge);
  EXPECT_EQ(rgb(799, 510), kRadEdge);
}

TEST_F(BorderedWindowTest, a_new_picture_fades_in_over_the_old_one) {
  show_rad_border();
  hw::Border_SetSprite(game, hw::Border_Get_Sprite(game, 1), true, 20);  // black outside its frame line
  advance(9);
  frame();
  const Rgb half = rgb(5, 5);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(half[c], kRadOuter[c] / 2, 2) << c;
  advance(9);
  frame();
  EXPECT_EQ(rgb(5, 5), kBlack);
}

TEST_F(BorderedWindowTest, no_picture_shows_black_around_the_game) {
  hw::Border_SetEnabled(game, true);
  fill_room(rt::c_red);
  frame();
  EXPECT_EQ(rgb(5, 5), kBlack);
  EXPECT_EQ(rgb(159, 300), kBlack);
  EXPECT_EQ(rgb(160, 300), kRed);
}

TEST_F(BorderedWindowTest, composes_in_plain_state_whatever_the_room_left_set) {
  show_rad_border();
  const rt::ShaderId gray = renderer.shader_find("shd_gray");
  hook->draw = [gray](rt::Renderer& r) {
    r.draw_clear(rt::c_red);
    r.shader_set(gray);  // left on by the room's drawing
  };
  frame();
  EXPECT_EQ(rgb(5, 5), kRadOuter);
  EXPECT_EQ(rgb(400, 300), kRed);
  EXPECT_EQ(renderer.shader_current(), gray) << "given back to the drawing after the border";
}

TEST_F(WideWindowTest, without_the_border_the_game_is_letterboxed_keeping_its_aspect) {
  fill_room(rt::c_red);
  mark_screen_layer_corners();
  frame();  // scale 500 / 480: the game is 666.7 wide from x 166.7
  EXPECT_EQ(rgb(165, 250), kBlack);
  EXPECT_EQ(rgb(168, 250), kRed);
  EXPECT_EQ(rgb(831, 250), kRed);
  EXPECT_EQ(rgb(835, 250), kBlack);
  EXPECT_EQ(rgb(167, 0), kGreen);
  EXPECT_EQ(rgb(832, 499), kGreen);
  EXPECT_DOUBLE_EQ(game.screen_mapping().scale_x, 500.0 / 480);
}

TEST_F(DisplaySizedWindowTest, fullscreen_fits_the_bordered_frame_to_the_display) {
  show_rad_border();
  fill_room(rt::c_red);
  go_fullscreen();
  frame();
  const int w = kDisplayWidth, h = kDisplayHeight;
  // The 960x540 frame fills the display's width; the bands above and below stay black.
  const double scale = std::min(w / 960.0, h / 540.0);
  const int top = static_cast<int>((h - 540 * scale) / 2);
  EXPECT_EQ(rgb(w / 2, top - 3), kBlack);
  EXPECT_EQ(rgb(2, top + 3), kRadOuter);
  EXPECT_EQ(rgb(w / 2, h / 2), kRed);
  EXPECT_EQ(rgb(w / 2, h - top + 3), kBlack);
  const rt::ScreenMapping& m = game.screen_mapping();
  EXPECT_DOUBLE_EQ(m.scale_x, scale);
  EXPECT_DOUBLE_EQ(m.offset_x, 160 * scale);
  EXPECT_DOUBLE_EQ(m.offset_y, top + 30 * scale);
}

TEST_F(DisplaySizedWindowTest, fullscreen_without_the_border_scales_the_game_to_the_display) {
  fill_room(rt::c_red);
  mark_screen_layer_corners();
  go_fullscreen();
  frame();
  const int w = kDisplayWidth, h = kDisplayHeight;
  const double scale = std::min(w / 640.0, h / 480.0);
  const int left = static_cast<int>((w - 640 * scale) / 2), top = static_cast<int>((h - 480 * scale) / 2);
  EXPECT_EQ(rgb(left, top), kGreen);
  EXPECT_EQ(rgb(w - 1 - left, h - 1 - top), kGreen);
  EXPECT_EQ(rgb(w / 2, h / 2), kRed);
  EXPECT_DOUBLE_EQ(game.screen_mapping().scale_y, scale);
}

using PlainWindowTest = BorderWindowTest<rt::kGameWidth, rt::kGameHeight>;

// Where nothing restores the window (no window manager, or this driver), leaving fullscreen used
// to keep the display's size, and the game drew for a window that was no longer there.
TEST_F(PlainWindowTest, leaving_fullscreen_gives_back_the_window_size_and_the_picture) {
  fill_room(rt::c_red);
  mark_screen_layer_corners();
  for (int round = 0; round < 2; ++round) {
    renderer.window_set_fullscreen(true);
    advance(1);
    renderer.window_set_fullscreen(false);
    frame();
    EXPECT_FALSE(renderer.window_fullscreen());
    EXPECT_EQ(renderer.window_width(), rt::kGameWidth) << round;
    EXPECT_EQ(renderer.window_height(), rt::kGameHeight) << round;
    EXPECT_EQ(rgb(320, 240), kRed) << round;
    EXPECT_EQ(rgb(0, 0), kGreen) << round;
    EXPECT_EQ(rgb(639, 479), kGreen) << round;
  }
}

}  // namespace
}  // namespace test
