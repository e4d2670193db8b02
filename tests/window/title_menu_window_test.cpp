// The title menu in a real window: the chosen item in yellow among white ones, and the typed name
// zoomed to seven times its size on the confirmation.
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "frontend/title/menu.h"
#include "window/world_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kYellow{255, 255, 0};

class TitleMenuWindow : public WorldWindowTest {
 protected:
  TitleMenuWindow() {
    start_past_first_room();
    enter("room_menu");
  }
  // The input is overridden for one frame and released for the next, so repeated presses of the
  // same input count as separate ones. Each call therefore advances the game by two frames.
  void press(int input) {
    hw::Input_SetStateOverride(game, input, hw::INPUT_STATE::PRESSED);
    frames(1);
    hw::Input_RemoveStateOverride(game, input);
    frames(1);
  }
  // Looks the menu up afresh on each call and dereferences the result unchecked, so a menu must
  // exist in the current room.
  hw::menu& menu() { return *game.first<hw::menu>(); }
};

TEST_F(TitleMenuWindow, chosen_item_is_yellow_and_the_others_white) {
  ASSERT_EQ(menu()._mode, 0);
  for (int chosen = 0; chosen < 3; ++chosen) {
    SCOPED_TRACE(chosen);
    for (int item = 0; item < 3; ++item) {
      // The item rows start at y 315, 350 and 385. Each search covers 34 of the 35 pixels, so no
      // row picks up its neighbour's colour.
      const int top = 315 + 35 * item;
      const Box yellow = find(kYellow, 160, top, 480, top + 34);
      const Box white = find(kWhite, 160, top, 480, top + 34);
      EXPECT_EQ(yellow.empty(), item != chosen) << "item " << item;
      EXPECT_EQ(white.empty(), item == chosen) << "item " << item;
    }
    press(hw::INPUT::DOWN);
  }
}

TEST_F(TitleMenuWindow, the_name_is_drawn_at_seven_times_on_the_confirmation) {
  press(hw::INPUT::CONFIRM);  // Begin Game
  press(hw::INPUT::CONFIRM);  // A
  press(hw::INPUT::CONFIRM);  // A
  const Box small = lit_box(270, 70, 640, 104);
  ASSERT_FALSE(small.empty()) << "the name under the title";
  EXPECT_NEAR(small.left, 280, 2);

  press(hw::INPUT::UP);  // to Quit
  press(hw::INPUT::RIGHT);
  press(hw::INPUT::RIGHT);
  press(hw::INPUT::CONFIRM);  // Done
  // Confirms that the key presses reached the confirmation; otherwise the box measured below would
  // belong to another screen.
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::CONFIRM);
  frames(270);
  const Box big = lit_box(150, 180, 640, 395);
  ASSERT_FALSE(big.empty());
  // The scale goes from 2 to 7, a factor of 3.5, and the blank margin left of the first glyph
  // grows with it. Ink starting at 281 has a margin of 1, so the large name should start near
  // 203.5.
  EXPECT_NEAR(big.left - 200, (small.left - 280) * 3.5, 3) << "from x 200, the glyph's own margin grown too";
  // Box edges are inclusive, hence the + 1 in each size.
  const double small_h = small.bottom - small.top + 1, big_h = big.bottom - big.top + 1;
  const double small_w = small.right - small.left + 1, big_w = big.right - big.left + 1;
  EXPECT_NEAR(big_h / small_h, 3.5, 0.25) << "scale 7 against the naming screen's 2";
  EXPECT_NEAR(big_w / small_w, 3.5, 0.25);
  // The search excludes its far edges while the box includes them, so 1 is added to cover the last
  // column and row.
  EXPECT_FALSE(find(kWhite, big.left, big.top, big.right + 1, big.bottom + 1).empty()) << "drawn in white";
}

}  // namespace
}  // namespace test
