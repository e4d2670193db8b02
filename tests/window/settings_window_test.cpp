// The settings screen in a real window: the volume bar's yellow fill inside its red frame, and a
// row that cannot change shown as a red N/A.
#include "core/flags/flag_store.h"
#include "core/world/world.h"
#include "window/screen_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kYellow{255, 255, 0};

// Writes the settings file the game loads at start: a border on from the first frame.
void write_border_setting() {
  hw::Game g(rt::make_headless_backends().backends, hw::Boot::Bare);
  hw::Flag_Set(g, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::BORDER, 1.0);
  ASSERT_TRUE(hw::Flag_Save(g, hw::FLAG_TYPE::SETTINGS));
}

template <int Width, int Height, bool WithBorder>
class SettingsWindowAt : public ScreenWindowTest<Width, Height> {
 protected:
  SettingsWindowAt() { this->open("room_settings", WithBorder ? write_border_setting : std::function<void()>()); }
  // Red text: the typer's red runs from a light top to a deeper bottom, always full red.
  Box red_text(int x0, int y0, int x1, int y1) const {
    return this->box_where(x0, y0, x1, y1, [](Rgb c) { return c[0] == 255 && c[1] == c[2] && c[1] < 200; });
  }
};

using SettingsWindow = SettingsWindowAt<rt::kGameWidth, rt::kGameHeight, false>;
using BorderedSettingsWindow = SettingsWindowAt<960, 540, true>;

TEST_F(SettingsWindow, the_volume_bar_fills_yellow_from_the_left_of_its_red_frame) {
  struct Case {
    double volume;
    int yellow_right;  // -1: no yellow
  };
  for (const Case& c : {Case{0, -1}, Case{0.5, 489}, Case{1, 529}}) {
    SCOPED_TRACE(c.volume);
    hw::world_of(game)->volume = c.volume;
    frames(1);
    const Box yellow = find(kYellow, 440, 240, 540, 272);
    const Box red = find(kRed, 440, 240, 540, 272);
    EXPECT_EQ(yellow.empty(), c.yellow_right < 0);
    if (!yellow.empty()) {
      EXPECT_EQ(yellow.left, 450);
      EXPECT_EQ(yellow.right, c.yellow_right);
      EXPECT_EQ(yellow.top, 246);
      EXPECT_EQ(yellow.bottom, 265);
    }
    if (c.volume < 1) {
      ASSERT_FALSE(red.empty());
      EXPECT_EQ(red.left, c.yellow_right < 0 ? 450 : c.yellow_right + 1);
      EXPECT_EQ(red.right, 529) << "the frame is 80 pixels wide";
    } else {
      EXPECT_TRUE(red.empty()) << "fully covered";
    }
  }
}

TEST_F(SettingsWindow, the_window_size_is_white_while_the_window_can_change) {
  EXPECT_TRUE(red_text(440, 115, 640, 150).empty());
  EXPECT_FALSE(find(kWhite, 440, 115, 640, 150).empty());
}

TEST_F(BorderedSettingsWindow, the_window_size_shows_a_red_na_inside_a_border) {
  ASSERT_EQ(renderer.window_width(), 960);
  // The game sits at (160, 30) inside the 960x540 border.
  const Box na = red_text(160 + 440, 30 + 115, 960 - 1, 30 + 150);
  ASSERT_FALSE(na.empty());
  EXPECT_NEAR(na.left, 160 + 450, 3);
  EXPECT_LT(na.right, 160 + 450 + 3 * 16 + 4) << "three glyphs at twice their size";
}

}  // namespace
}  // namespace test
