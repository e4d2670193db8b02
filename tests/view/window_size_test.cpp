#include <gtest/gtest.h>

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/view/frame_skip.h"
#include "core/util/by_name.h"
#include "core/view/window_size.h"
#include "view/view_rig.h"

namespace test {
namespace {

// Stands in for an object that keeps a copy of the window scale, until the game has it; one type
// per stand-in, since the registry knows each type once.
template <int Kind>
struct ScaleHolder : rt::Instance {
  double _window_size = 1;

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef f = rt::find_member(name, {{"_window_size", &_window_size}});
    return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
  }
};

struct WindowSizeTest : ViewRig, ::testing::Test {
  // The game's own class of that name when it has one, else the stand-in under that name.
  template <int Kind>
  rt::Instance* make(const char* class_name) {
    if (game.classes().find(class_name) == rt::kNoone)
      game.classes().add<ScaleHolder<Kind>, rt::Instance>(class_name);
    return hw::create_by_name(game, class_name, 0);
  }
};

TEST_F(WindowSizeTest, each_scale_sizes_the_window_and_any_other_only_stores) {
  struct Case {
    double scale;
    int width, height;
  };
  const Case cases[] = {{2, 1280, 960}, {1.5, 960, 720}, {1, 640, 480}, {3, 640, 480}, {1.25, 640, 480}};
  for (const Case& c : cases) {
    hw::Window_Size_Set(game, c.scale);
    EXPECT_EQ(renderer.window_width(), c.width) << c.scale;
    EXPECT_EQ(renderer.window_height(), c.height) << c.scale;
    EXPECT_EQ(hw::Flag_GetNumber(game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::WINDOW_SIZE), c.scale);
  }
}

TEST_F(WindowSizeTest, the_world_and_an_open_settings_screen_get_the_scale) {
  hw::Window_Size_Set(game, 1.5);  // neither exists yet: nothing to write, nothing breaks
  rt::Instance* world = make<0>("world");
  hw::Window_Size_Set(game, 2);
  EXPECT_EQ(world->get_number("_window_size"), 2);
  rt::Instance* settings = make<1>("obj_settings");
  hw::Window_Size_Set(game, 1.5);
  EXPECT_EQ(world->get_number("_window_size"), 1.5);
  EXPECT_EQ(settings->get_number("_window_size"), 1.5);
}

TEST_F(WindowSizeTest, the_scale_ignores_the_border_and_fullscreen) {
  hw::Border_SetEnabled(game, true);
  renderer.window_set_fullscreen(true);
  hw::Window_Size_Set(game, 2);
  EXPECT_EQ(renderer.window_width(), 1280);
  EXPECT_TRUE(hw::Border_IsEnabled(game));
  EXPECT_TRUE(renderer.window_fullscreen());
}

TEST_F(WindowSizeTest, a_scale_that_is_not_a_number_changes_nothing) {
  hw::Window_Size_Set(game, 1.5);
  for (double refused : {std::nan(""), HUGE_VAL}) hw::Window_Size_Set(game, refused);
  EXPECT_EQ(hw::Flag_GetNumber(game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::WINDOW_SIZE), 1.5);
  EXPECT_EQ(renderer.window_width(), 960);
}

TEST_F(WindowSizeTest, frame_skip_takes_amounts_of_zero_or_more) {
  EXPECT_EQ(hw::Game_GetFrameSkip(game), 0);
  EXPECT_TRUE(hw::Game_SetFrameSkip(game, 2));
  EXPECT_EQ(hw::Game_GetFrameSkip(game), 2);
  // Not a number would stop drawing for good: holding Esc could never quit.
  for (double refused : {-1.0, std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_FALSE(hw::Game_SetFrameSkip(game, refused));
  EXPECT_EQ(hw::Game_GetFrameSkip(game), 2);
  EXPECT_TRUE(hw::Game_SetFrameSkip(game, 0));
  EXPECT_EQ(hw::Flag_GetNumber(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::FRAME_SKIP), 0);
}

}  // namespace
}  // namespace test
