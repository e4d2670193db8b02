// The frame put into a window of another shape: letterboxed automatically, or composed by game
// code in post-draw with the screen layer mapped to match.
#include "window_fixture.h"

#include "runtime/draw/colour.h"

namespace test {
namespace {

class WideWindowTest : public WindowTest {
 protected:
  WideWindowTest() : WindowTest(960, 540) {}
  // Red at the game's top-left pixel, blue at its bottom-right one.
  void mark_corners() {
    hook->draw = [](rt::Renderer& r) {
      r.set_colour(rt::c_red);
      r.draw_rectangle(0, 0, 0, 0, false);
      r.set_colour(rt::make_colour_rgb(0, 0, 255));
      r.draw_rectangle(639, 479, 639, 479, false);
      r.set_colour(rt::c_white);
    };
  }
};

TEST_F(WideWindowTest, letterboxing_maps_the_game_corners_to_the_window) {
  mark_corners();
  hook->gui = [](rt::Renderer& r) {
    r.set_colour(rt::make_colour_rgb(0, 255, 0));
    r.draw_rectangle(320, 0, 320, 0, false);  // the screen layer is mapped the same way
    r.set_colour(rt::c_white);
  };
  frame();
  // 540 / 480 = 1.125: the game is 720x540, 120 pixels from the left.
  const rt::ScreenMapping& m = runtime.screen_mapping();
  EXPECT_DOUBLE_EQ(m.scale_x, 1.125);
  EXPECT_DOUBLE_EQ(m.offset_x, 120);
  EXPECT_DOUBLE_EQ(m.offset_y, 0);
  EXPECT_EQ(rgb(120, 0), kRed);
  EXPECT_EQ(rgb(119, 0), kBlack);
  EXPECT_EQ(rgb(839, 539), kBlue);
  EXPECT_EQ(rgb(840, 539), kBlack);
  EXPECT_EQ(rgb(120 + 360, 0), (Rgb{0, 255, 0}));
}

TEST_F(WideWindowTest, post_draw_composition_with_automatic_draw_off) {
  renderer.set_automatic_draw(false);
  mark_corners();
  hook->post_draw = [this](rt::Renderer& r) {
    r.draw_surface_ext(rt::kApplicationSurface, 10, 20, 0.5, 0.5, 0, rt::c_white, 1);
    r.set_screen_layer_mapping(runtime, 0.5, 0.5, 10, 20);
  };
  hook->gui = [](rt::Renderer& r) {
    r.set_colour(rt::make_colour_rgb(0, 255, 0));
    r.draw_rectangle(100, 100, 101, 101, false);
    r.set_colour(rt::c_white);
  };
  frame();
  EXPECT_EQ(rgb(10, 20), kRed);
  EXPECT_EQ(rgb(10 + 319, 20 + 239), kBlue);
  EXPECT_EQ(rgb(60, 70), (Rgb{0, 255, 0}));
  EXPECT_DOUBLE_EQ(runtime.screen_mapping().offset_y, 20);
}

TEST_F(WideWindowTest, screenshot_is_written_as_png) {
  mark_corners();
  frame();
  const std::string path = std::string(testing::TempDir()) + "/shot.png";
  ASSERT_TRUE(renderer.save_screenshot(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_EQ(magic[1], 'P');
  std::remove(path.c_str());
}

}  // namespace
}  // namespace test
