#include "runtime/backend/sdl_input.h"

#include <SDL.h>

#include "runtime/backend/sdl_gamepad.h"
#include "runtime/backend/sdl_key_codes.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

void key_event(Input& input, const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  int code = virtual_key_of(e.keysym.scancode, e.keysym.sym);
  if (code == 0) return;
  if (e.state == SDL_PRESSED)
    input.key_down(code);
  else
    input.key_up(code);
}

void mouse_button(Input& input, const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a touch, which arrives as a finger too
  MouseButton button;
  switch (e.button) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; break;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; break;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; break;
    case SDL_BUTTON_X1: button = MouseButton::Back; break;
    case SDL_BUTTON_X2: button = MouseButton::Forward; break;
    default: return;
  }
  input.mouse_move(e.x, e.y);
  input.mouse_button(button, e.state == SDL_PRESSED);
}

void window_event(Input& input, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_ENTER: input.mouse_over_window(true); break;
    case SDL_WINDOWEVENT_LEAVE: input.mouse_over_window(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The key-up events of keys held now go to another window: let go of them here.
      input.release_physical_keys();
      input.release_mouse_buttons();
      break;
    default: break;
  }
}

void finger(Input& input, const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse, which we read directly
  SDL_Window* window = SDL_GetWindowFromID(e.windowID);
  if (!window) window = SDL_GetMouseFocus();
  if (!window) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  input.set_mouse_as_finger(false);  // a real touchscreen: the mouse is only a mouse
  Point game = input.window_to_game({e.x * w, e.y * h});
  if (e.type == SDL_FINGERDOWN)
    input.finger_down(e.fingerId, game);
  else if (e.type == SDL_FINGERUP)
    input.finger_up(e.fingerId, game);
  else
    input.finger_move(e.fingerId, game);
}

}  // namespace

void feed_sdl_input_event(Runtime& runtime, const SDL_Event& event) {
  Input& input = runtime.input();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key_event(input, event.key); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.mouse_move(event.motion.x, event.motion.y);
      // The window may open under a resting pointer without an enter event.
      input.mouse_over_window(SDL_GetMouseFocus() != nullptr);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouse_button(input, event.button); break;
    case SDL_WINDOWEVENT: window_event(input, event.window); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(input, event.tfinger); break;
    default: feed_sdl_gamepad_event(input, event); break;
  }
}

}  // namespace rt
