// The demo recorder and player on the window: their frame counts show in red on the screen layer.
#include "window_fixture.h"

#include "core/demo/demo.h"
#include "core/game.h"
#include "core/input/default_bindings.h"

namespace test {
namespace {

class DemoOverlayWindowTest : public ::testing::Test {
 protected:
  DemoOverlayWindowTest() {
    game.start();
    hw::bind_default_inputs(game);
    hw::Demo_Init(game);
  }
  void frame() {
    game.step();
    pixels_ = renderer.read_pixels(rt::kWindowTarget);
  }
  // Pure red text pixels in the rectangle; the recording icon's reds are lighter and sit above y 95.
  bool red_in(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * renderer.window_width() + x) * 4;
        if (pixels_[i] > 200 && pixels_[i + 1] < 16 && pixels_[i + 2] < 16) return true;
      }
    return false;
  }

  rt::WindowBackends parts = offscreen_backends(rt::kGameWidth, rt::kGameHeight);
  rt::GlRenderer& renderer = *parts.renderer;
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};

 private:
  std::vector<std::uint8_t> pixels_;
};

TEST_F(DemoOverlayWindowTest, recorder_and_player_draw_their_frame_counts_in_red) {
  ASSERT_TRUE(hw::Demo_StartRecording(game));
  frame();
  frame();
  EXPECT_TRUE(red_in(300, 98, 340, 125)) << "the frame count, centred at (320, 100)";
  EXPECT_FALSE(red_in(0, 98, 290, 125));
  EXPECT_FALSE(red_in(350, 98, 640, 125));

  ASSERT_TRUE(hw::Demo_StopRecording(game));
  ASSERT_TRUE(hw::Demo_StartPlaying(game));
  frame();
  EXPECT_TRUE(red_in(317, 98, 323, 125)) << "the slash at 320";
  EXPECT_TRUE(red_in(290, 98, 316, 125)) << "frames replayed, ending at 315";
  EXPECT_TRUE(red_in(325, 98, 350, 125)) << "frames in all, from 325";
  EXPECT_TRUE(red_in(5, 5, 40, 25)) << "the frame rate at (5, 5)";
  EXPECT_FALSE(red_in(0, 30, 280, 125));
}

}  // namespace
}  // namespace test
