/*
 * Translates SDL controller events into the game's pad state. Starting the subsystem comes first;
 * the event loop then offers each event to the feed function, which says whether it was a
 * controller event. Plugging in opens a controller and claims a slot under its instance id, later
 * events find the slot by that id, and unplugging frees the slot and closes the controller.
 */
#include "runtime/backend/sdl_gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "runtime/input.h"

namespace rt {
namespace {

// SDL's A, B, X and Y are the bottom, right, left and top buttons once labels are switched off.
constexpr std::array<PadButton, 15> kButtons{
    PadButton::FaceBottom,   PadButton::FaceRight,    PadButton::FaceLeft,  PadButton::FaceTop,
    PadButton::Back,         PadButton::Guide,        PadButton::Start,     PadButton::LeftStick,
    PadButton::RightStick,   PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::DpadUp,
    PadButton::DpadDown,     PadButton::DpadLeft,     PadButton::DpadRight,
};
// Both tables are indexed by SDL's own button and axis numbers, so their order must follow SDL's
// enums.
constexpr std::array<PadAxis, 6> kAxes{PadAxis::LeftX,  PadAxis::LeftY,       PadAxis::RightX,
                                       PadAxis::RightY, PadAxis::TriggerLeft, PadAxis::TriggerRight};

// The added event carries a device index, which shifts as devices come and go; the lasting
// instance id is known once the controller is open.
void device_added(Input& input, int device_index) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (input.pads().slot_of(id) >= 0) {
    SDL_GameControllerClose(controller);  // already open: SDL counts opens
    return;
  }
  // No slot was given, so the controller is closed again and its events will match no pad.
  if (input.pads().connect(id) < 0) SDL_GameControllerClose(controller);
}

void device_removed(Input& input, SDL_JoystickID id) {
  int slot = input.pads().slot_of(id);
  // A controller that never got a slot was closed when it was added, so there is nothing to undo.
  if (slot < 0) return;
  input.pads().disconnect(slot);
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(controller);
}

void button(Input& input, const SDL_ControllerButtonEvent& e) {
  // Newer SDL versions report buttons beyond the table, such as paddles; they are ignored.
  if (e.button >= kButtons.size()) return;
  input.pads().set_button(input.pads().slot_of(e.which), kButtons[e.button], e.state == SDL_PRESSED);
}

void axis(Input& input, const SDL_ControllerAxisEvent& e) {
  if (e.axis >= kAxes.size()) return;
  // SDL's range is lopsided: 32767 maps to 1, but -32768 gives slightly less than -1 and is
  // clamped.
  input.pads().set_axis(input.pads().slot_of(e.which), kAxes[e.axis], std::max(-1.0, e.value / 32767.0));
}

}  // namespace

bool start_sdl_gamepads(Input& input) {
  // Set before the subsystem starts, so that the button table goes by position and not by printed
  // label.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  bool ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  input.pads().set_supported(ok);
  return ok;
}

// True means the event was of a controller type, even if its button, axis or device was then
// ignored, so the caller need not look at it further.
bool feed_sdl_gamepad_event(Input& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: device_added(input, event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: device_removed(input, event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: button(input, event.cbutton); return true;
    case SDL_CONTROLLERAXISMOTION: axis(input, event.caxis); return true;
    default: return false;
  }
}

}  // namespace rt
