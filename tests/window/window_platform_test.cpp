// The window platform itself: its event pump, the pointer picture and the fatal error path.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/fatal_error.h"
#include "window_fixture.h"

namespace {

using test::WindowTest;

// The pad is attached before the first frame, so that frame's event pump has to pick it up. The
// button press and the detach are each followed by a frame too, so the pump can carry the change
// into `pads`.
TEST_F(WindowTest, a_pad_plugged_in_before_the_first_frame_connects_through_the_pump) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the offscreen window never has focus
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  // Button codes are indices from 0, so the count is the last one used plus one: DPAD_RIGHT is 14,
  // which gives 15 buttons.
  desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr);

  frame();
  const rt::Gamepads& pads = runtime.input().pads();
  EXPECT_TRUE(pads.supported());
  ASSERT_TRUE(pads.connected(0));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  frame();
  EXPECT_TRUE(pads.pressed(0, static_cast<int>(rt::PadButton::FaceBottom)));

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  frame();
  EXPECT_FALSE(pads.connected(0));
}

TEST(WindowPlatform, closing_the_window_or_quitting_ends_the_game) {
  // Each pass builds its own window and runtime, because a pass leaves its game ended.
  for (bool by_window : {true, false}) {
    SCOPED_TRACE(by_window ? "window close" : "quit");
    rt::WindowBackends parts = test::offscreen_backends(rt::kGameWidth, rt::kGameHeight);
    rt::Runtime game(std::move(parts.backends));
    game.add_room({.name = "room_test"});
    game.step();
    ASSERT_FALSE(game.game_ended());
    SDL_Event event{};
    if (by_window) {
      event.type = SDL_WINDOWEVENT;
      event.window.event = SDL_WINDOWEVENT_CLOSE;
      // Only `backends` was moved into the game, so `parts.platform` still reaches the window
      // whose id the close event carries.
      event.window.windowID = SDL_GetWindowID(parts.platform->window().get());
    } else {
      event.type = SDL_QUIT;
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    game.step();
    EXPECT_TRUE(game.game_ended());
  }
}

TEST_F(WindowTest, the_pointer_is_the_system_one_none_or_our_picture) {
  const rt::SpriteId pointer = runtime.sprites().find("spr_pointer");
  // A negative id here would turn the picture case below into the no-picture case.
  ASSERT_GE(pointer, 0);
  renderer.window_set_cursor(rt::CursorKind::None);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  renderer.window_set_cursor(rt::CursorKind::Default);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  // Our picture replaces the system pointer; a driver that makes no pointers (the offscreen one)
  // leaves it hidden, and so does a sprite without a picture.
  const bool driver_makes_pointers = SDL_GetDefaultCursor() != nullptr;
  renderer.window_set_cursor(rt::CursorKind::Sprite, pointer);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), driver_makes_pointers ? SDL_ENABLE : SDL_DISABLE);
  if (driver_makes_pointers) {
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
  }
  renderer.window_set_cursor(rt::CursorKind::Sprite, -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  // Coming back from a hidden picture has to restore both the visibility and the system cursor
  // itself.
  renderer.window_set_cursor(rt::CursorKind::Default);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

TEST(FatalError, prints_to_stderr_and_exits_with_status_one) {
  // The threadsafe style runs the test binary again for the child instead of carrying on from a
  // bare fork, so threads already running can't upset it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  unsetenv("DISPLAY");  // no message box to wait on
  unsetenv("WAYLAND_DISPLAY");
  // The exit happens in that child; the parent checks its status and matches its stderr against
  // the pattern.
  EXPECT_EXIT(rt::fatal_error("the music is missing"), ::testing::ExitedWithCode(1), "fatal: the music is missing");
}

}  // namespace
