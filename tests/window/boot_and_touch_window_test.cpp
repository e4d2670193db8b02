// The warning's flicker and the touch buttons in a real window: the fader's colour fills the
// screen, a button shows at half alpha, and the virtual keys' outlines show in debug mode only.
#include "core/input/logical_inputs.h"
#include "core/view/fader.h"
#include "core/world/touch_schemes.h"
#include "window/world_window_fixture.h"

namespace test {
namespace {

class BootWindow : public WorldWindowTest {
 protected:
  BootWindow() {
    game.add_room({.name = "test_black"});
    start_past_first_room();
  }
  static Rgb rgb_of(int colour) { return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}; }
};

TEST_F(BootWindow, the_flicker_fills_the_screen_with_the_faders_colour) {
  enter("room_warning");
  hw::Input_SetStateOverride(game, hw::INPUT::CONFIRM, hw::INPUT_STATE::PRESSED);
  frames(1);
  hw::Input_RemoveStateOverride(game, hw::INPUT::CONFIRM);
  frames(35);  // the first random colour
  const int colour = game.first<hw::fader>()->color;
  ASSERT_NE(colour, 0);
  for (auto [x, y] : {std::pair{320, 240}, {5, 5}, {634, 474}, {100, 400}})
    EXPECT_EQ(rgb(x, y), rgb_of(colour)) << x << "," << y;
  frames(5);  // the screen shows again between two flashes
  EXPECT_FALSE(find(kRed, 135, 10, 520, 60).empty()) << "the title";
}

TEST_F(BootWindow, a_button_shows_at_half_alpha_and_the_outlines_only_in_debug_mode) {
  enter("test_black");
  hw::create_stick_scheme(game);
  frames(2);
  // The white letter of the C button, half transparent over black.
  const Box grey = box_where(460, 365, 500, 405, [](Rgb c) { return c[0] >= 126 && c[0] <= 129 && c == Rgb{c[0], c[0], c[0]}; });
  EXPECT_FALSE(grey.empty());
  EXPECT_TRUE(find(kWhite, 455, 305, 615, 465).empty()) << "nothing at full alpha";
  EXPECT_EQ(rgb(455, 384), kBlack);
  game.global.debug = true;
  frames(2);
  EXPECT_EQ(rgb(455, 384), kWhite) << "the C key's left edge";
  EXPECT_EQ(rgb(612, 384), kWhite) << "the Z key's right edge";
  game.global.debug = false;
  frames(2);
  EXPECT_EQ(rgb(455, 384), kBlack);
}

}  // namespace
}  // namespace test
