// The demo recorder's overlay in a real window: its frame count in red, centred under the icon.
#include "core/demo/demo.h"
#include "game_window_fixture.h"

namespace test {
namespace {

TEST_F(GameWindowTest, recording_shows_its_frame_count_in_red_centred_at_320_100) {
  hw::Demo_Init(game);
  ASSERT_TRUE(hw::Demo_StartRecording(game));
  frames(12);
  renderer.set_font(renderer.font_find("font_dialog"));
  const double w = renderer.string_width("12"), h = renderer.fonts().line_height(renderer.font());
  const Box red = find(kRed, 0, 0, 640, 480);
  ASSERT_FALSE(red.empty());
  EXPECT_GE(red.left, 320 - w / 2 - 1);
  EXPECT_LE(red.right, 320 + w / 2 + 1);
  EXPECT_NEAR((red.left + red.right) / 2.0, 320, 2);
  EXPECT_GE(red.top, 100);
  EXPECT_LT(red.bottom, 100 + h);
}

}  // namespace
}  // namespace test
