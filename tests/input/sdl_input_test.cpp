/*
 * Checks the translation of SDL events into the runtime's input: key numbers, focus loss, mouse
 * buttons and fingers. The key table is tested by calling the mapping function directly, while the
 * other tests build SDL events by hand and pass them through the feed during one stepped frame.
 * Most of them need no SDL window or video driver; the finger test does, because SDL gives finger
 * positions as fractions of a window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "runtime/backend/sdl_input.h"
#include "runtime/backend/sdl_key_codes.h"
#include "support/headless_runtime.h"

namespace {

namespace key = rt::key;

struct KeyCase {
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  int expected;
};

TEST(SdlKeyCodes, keys_map_to_their_virtual_key_numbers) {
  // Some rows share a number on purpose: both Enter keys give 13, and Backspace and the Back key
  // give 8. Keypad digits keep numbers of their own, so 0 is 48 on the main row and 96 on the
  // keypad. The row with the W scancode and the z keycode must give 90, which shows that letters
  // follow the layout and not the position. A key without a number gives 0.
  const std::vector<KeyCase> cases{
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8}, {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 8},
      {SDL_SCANCODE_TAB, SDLK_TAB, 9},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},      {SDL_SCANCODE_END, SDLK_END, 35},
      {SDL_SCANCODE_HOME, SDLK_HOME, 36},          {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_UP, SDLK_UP, 38},              {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},          {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},      {SDL_SCANCODE_0, SDLK_0, 48},
      {SDL_SCANCODE_9, SDLK_9, 57},                {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_Z, SDLK_z, 90},                {SDL_SCANCODE_W, SDLK_z, 90},  // a layout that puts Z there
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},          {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      {SDL_SCANCODE_F1, SDLK_F1, 112},             {SDL_SCANCODE_F2, SDLK_F2, 113},
      {SDL_SCANCODE_F4, SDLK_F4, 115},             {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160},     {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162},       {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
      {SDL_SCANCODE_LALT, SDLK_LALT, 164},         {SDL_SCANCODE_RALT, SDLK_RALT, 165},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186}, {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
  };
  // EXPECT lets the loop go on after a mismatch, and the scancode name tells which row failed.
  for (const KeyCase& c : cases)
    EXPECT_EQ(rt::virtual_key_of(c.scancode, c.keycode), c.expected) << SDL_GetScancodeName(c.scancode);
}

struct SdlFeed : ::testing::Test {
  test::HeadlessRuntime h;
  rt::Input& in = h.runtime.input();
  SdlFeed() { h.runtime.add_room({.name = "room"}); }

  void frame(std::vector<SDL_Event> events) {
    // The events are copied into the lambda, which runs later, inside the step. They are fed in
    // list order within a single poll.
    h.platform.queue([events](rt::Runtime& r) {
      for (const SDL_Event& e : events) rt::feed_sdl_input_event(r, e);
    });
    h.runtime.step();
  }
  static SDL_Event key_event(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, bool repeat = false) {
    SDL_Event e{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets
    // e.type.
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    return e;
  }
  // A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made
  // from a touch.
  static SDL_Event mouse_event(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
};

TEST_F(SdlFeed, key_events_drive_both_the_sided_and_the_sideless_code_and_repeats_change_nothing) {
  frame({key_event(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)});
  EXPECT_TRUE(in.key_pressed(key::LeftShift));
  EXPECT_TRUE(in.key_pressed(key::Shift));
  // Key repeat arrives as another key-down. It must not read as a new press, but the key stays
  // held.
  frame({key_event(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true)});
  EXPECT_FALSE(in.key_pressed(key::Shift));
  EXPECT_TRUE(in.key_held(key::Shift));
  frame({key_event(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)});
  EXPECT_TRUE(in.key_released(key::Shift));
}

TEST_F(SdlFeed, losing_the_window_focus_lets_go_of_keys_and_buttons) {
  frame({key_event(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN), mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)});
  EXPECT_TRUE(in.mouse_pressed(rt::MouseButton::Right));
  SDL_Event lost{};
  // Only the event type and the focus code are set; no key-up or button-up follows, so the
  // releases below come from the focus loss alone.
  lost.window.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  frame({lost});
  EXPECT_TRUE(in.key_released(key::Enter));
  EXPECT_TRUE(in.mouse_released(rt::MouseButton::Right));
}

TEST_F(SdlFeed, mouse_copies_of_touches_are_ignored) {
  frame({mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)});
  EXPECT_FALSE(in.mouse_held(rt::MouseButton::Left));
  // An event from a real mouse still gets through, so the line above shows filtering and not a
  // dead feed.
  frame({mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5)});
  EXPECT_TRUE(in.mouse_held(rt::MouseButton::Middle));
}

TEST_F(SdlFeed, fingers_map_from_the_window_into_game_coordinates) {
  // SDL reads the driver name when video starts, so it must be set before SDL_Init.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 960, 720, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // The scale is set by hand to match a 960x720 window over a 640x480 game.
  h.runtime.screen_mapping() = {.scale_x = 1.5, .scale_y = 1.5, .offset_x = 0, .offset_y = 0};
  SDL_Event e{};
  e.tfinger.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  // The window id ties the finger to the window whose size turns its fractions into pixels.
  e.tfinger.windowID = SDL_GetWindowID(window);
  frame({e});
  EXPECT_TRUE(in.touch().pressed(0));
  // x is 0.5 * 960 = 480 window pixels, and 480 / 1.5 = 320; y is 0.25 * 720 = 180, and 180 / 1.5
  // = 120.
  EXPECT_DOUBLE_EQ(in.touch().position(0).x, 320);
  EXPECT_DOUBLE_EQ(in.touch().position(0).y, 120);
  // A real touchscreen makes the mouse a mouse only.
  frame({mouse_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5)});
  // The finger still holds slot 0, so a click treated as a finger would show up in slot 1.
  EXPECT_FALSE(in.touch().pressed(1));
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
