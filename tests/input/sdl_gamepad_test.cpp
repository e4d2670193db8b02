/*
 * Checks that SDL game controllers reach the runtime's pads by button position, whatever letters
 * the maker prints on them. Each run attaches a virtual SDL joystick posing as one of the listed
 * pads, sets its raw buttons and axis, and steps a frame so that the resulting SDL events are
 * pumped into the input feed. The gamepad backend has to be started before the pad is attached,
 * and a frame has to run after each change before the pads are read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "runtime/backend/sdl_gamepad.h"
#include "runtime/backend/sdl_input.h"
#include "support/headless_runtime.h"

namespace {

using rt::PadButton;

struct PadType {
  const char* name;
  Uint16 vendor, product;
  SDL_GameControllerType type;
};

// Two makers whose pads print different letters on the same positions.
constexpr std::array<PadType, 2> kPadTypes{{
    {"Xbox 360 Controller", 0x045e, 0x028e, SDL_CONTROLLER_TYPE_XBOX360},
    {"Nintendo Switch Pro Controller", 0x057e, 0x2009, SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO},
}};

struct SdlPads : ::testing::TestWithParam<PadType> {
  test::HeadlessRuntime h;
  rt::Gamepads& pads = h.runtime.input().pads();

  SdlPads() {
    // Both settings must be in place before SDL starts: the video driver that needs no display,
    // and SDL's own HIDAPI joystick drivers turned off.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    h.runtime.add_room({.name = "room"});
  }
  // Runs after a failed ASSERT too, so the next parameter starts with SDL shut down.
  ~SdlPads() override { SDL_Quit(); }

  // One frame whose poll hands every pending SDL event to the input feed.
  void frame() {
    h.platform.queue([](rt::Runtime& r) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) rt::feed_sdl_input_event(r, e);
    });
    h.runtime.step();
  }

  int attach(const PadType& type) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Button numbers start at 0, so the count is the highest one used plus one.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.vendor_id = type.vendor;
    desc.product_id = type.product;
    desc.name = type.name;
    // Gives the device index, or -1 on failure, which the caller checks.
    return SDL_JoystickAttachVirtualEx(&desc);
  }
};

TEST_P(SdlPads, face_buttons_arrive_by_position) {
  ASSERT_TRUE(rt::start_sdl_gamepads(h.runtime.input())) << SDL_GetError();
  EXPECT_TRUE(pads.supported());
  int device = attach(GetParam());
  ASSERT_GE(device, 0) << SDL_GetError();
  // The test's own handle, needed to set the virtual buttons; the lookup below finds a controller
  // only if the backend has opened it too.
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr);
  frame();
  ASSERT_TRUE(pads.connected(0));
  EXPECT_EQ(SDL_GameControllerGetType(SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick))),
            GetParam().type);

  // SDL's positional order: south, east, west, north.
  constexpr std::array<PadButton, 4> kPositions{PadButton::FaceBottom, PadButton::FaceRight, PadButton::FaceLeft,
                                                PadButton::FaceTop};
  for (int raw = 0; raw < 4; ++raw) {
    SDL_JoystickSetVirtualButton(joystick, raw, SDL_PRESSED);
    frame();
    // Checks all four positions each time, so a swapped pair fails on both the missing and the
    // extra press.
    for (int b = 0; b < 4; ++b)
      EXPECT_EQ(pads.pressed(0, static_cast<int>(kPositions[b])), b == raw) << "raw " << raw << " button " << b;
    SDL_JoystickSetVirtualButton(joystick, raw, SDL_RELEASED);
    frame();
    EXPECT_TRUE(pads.released(0, static_cast<int>(kPositions[raw])));
  }

  // -32768 is the lowest raw value and must give exactly -1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  frame();
  EXPECT_DOUBLE_EQ(pads.axis(0, rt::PadAxis::LeftY), -1);

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  // The removal is also an event, so the pad counts as connected until this frame has polled it.
  // Its axis then falls back to 0 rather than keeping -1.
  frame();
  EXPECT_FALSE(pads.connected(0));
  EXPECT_DOUBLE_EQ(pads.axis(0, rt::PadAxis::LeftY), 0);
}

// The name becomes part of the test's name, where GoogleTest accepts no spaces, so the pad's own
// name cannot be used.
INSTANTIATE_TEST_SUITE_P(TwoMakers, SdlPads, ::testing::ValuesIn(kPadTypes),
                         [](const auto& pad) { return pad.param.vendor == 0x045e ? "xbox" : "nintendo"; });

}  // namespace
