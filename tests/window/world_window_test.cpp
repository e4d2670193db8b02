#include <cstdlib>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "runtime/backend/window_backends.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "window/window_fixture.h"

namespace {

constexpr test::Rgb kLime{0, 255, 0};

// Pixels near `colour` where the difficulty label goes.
int label_pixels(const std::vector<std::uint8_t>& pixels, const test::Rgb& colour) {
  int count = 0;
  for (int y = 15; y < 50; ++y)
    for (int x = 500; x < 640; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * rt::kGameWidth + x) * 4;
      bool near = true;
      for (std::size_t c = 0; c < 3; ++c) near = near && std::abs(pixels[i + c] - colour[c]) < 60;
      count += near;
    }
  return count;
}

// The game's first frame in a real window with the difficulty stored in the settings.
std::vector<std::uint8_t> first_frame(double mode) {
  rt::WindowBackends parts = test::offscreen_backends(rt::kGameWidth, rt::kGameHeight);
  rt::Renderer& renderer = *parts.renderer;
  hw::Game game(std::move(parts.backends));
  hw::Flag_Set(game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::MODE, mode);
  hw::Flag_Save(game, hw::FLAG_TYPE::SETTINGS);
  game.start();
  game.step();
  return renderer.read_pixels(rt::kWindowTarget);
}

// The game itself in a real window: it starts in its first room, shows the difficulty label and
// leaves for the logo screen after 30 frames.
TEST(WorldWindow, starts_in_the_first_room_shows_the_hard_mode_label_and_leaves_for_the_logo) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  test::ScratchDir dir;
  test::write_music_folder();
  rt::WindowBackends parts = test::offscreen_backends(rt::kGameWidth, rt::kGameHeight);
  rt::Renderer& renderer = *parts.renderer;
  hw::Game game(std::move(parts.backends));
  hw::Flag_Set(game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::MODE, 2.0);
  hw::Flag_Save(game, hw::FLAG_TYPE::SETTINGS);
  game.start();
  game.step();
  ASSERT_EQ(game.room_name(game.room()), "room_init");
  std::vector<std::uint8_t> pixels = renderer.read_pixels(rt::kWindowTarget);
  ASSERT_EQ(pixels.size(), std::size_t{rt::kGameWidth} * rt::kGameHeight * 4);
  EXPECT_GT(label_pixels(pixels, test::kRed), 50);
  for (int i = 0; i < 30; ++i) game.step();
  EXPECT_EQ(game.room_name(game.room()), "room_logo");
}

// Only modes 1 and 2 have a label; a stored value between or beyond them shows none.
TEST(WorldWindow, the_difficulty_label_shows_for_easy_and_hard_only) {
  test::ScratchDir dir;
  test::write_music_folder();
  struct Case {
    double mode;
    int lime, red;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{1.5, 0, 0}, Case{2.5, 0, 0}, Case{0, 0, 0}}) {
    std::vector<std::uint8_t> pixels = first_frame(c.mode);
    ASSERT_EQ(pixels.size(), std::size_t{rt::kGameWidth} * rt::kGameHeight * 4);
    EXPECT_EQ(label_pixels(pixels, kLime) > 50, c.lime == 1) << c.mode;
    EXPECT_EQ(label_pixels(pixels, test::kRed) > 50, c.red == 1) << c.mode;
  }
}

}  // namespace
