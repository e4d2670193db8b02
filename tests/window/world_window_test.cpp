#include <cstdlib>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "runtime/backend/window_backends.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "window/window_fixture.h"

namespace {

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
  int red = 0;
  for (int y = 15; y < 50; ++y)
    for (int x = 500; x < 640; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * rt::kGameWidth + x) * 4;
      red += pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60;
    }
  EXPECT_GT(red, 50);
  for (int i = 0; i < 30; ++i) game.step();
  EXPECT_EQ(game.room_name(game.room()), "room_logo");
}

}  // namespace
