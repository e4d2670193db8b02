/*
 * Passes frame ageing on to each input device and, while the mouse stands in for a finger, repeats
 * left-button presses, drags and releases as touch events in game coordinates.
 */
#include "runtime/input.h"

namespace rt {

void Input::begin_frame() {
  keyboard_.age();
  for (ButtonTrack& b : mouse_buttons_) b.age();
  pads_.age();
  touch_.age();
}

void Input::mouse_move(double window_x, double window_y) {
  mouse_window_ = {window_x, window_y};
  if (mouse_as_finger_ && mouse_held(MouseButton::Left)) finger_move(kMouseFinger, mouse_game());
}

void Input::mouse_button(MouseButton button, bool down) {
  if (mouse_held(button) == down) return;
  mouse_buttons_[static_cast<unsigned>(button)].set(down);
  if (!mouse_as_finger_ || button != MouseButton::Left) return;
  if (down)
    finger_down(kMouseFinger, mouse_game());
  else
    finger_up(kMouseFinger, mouse_game());
}

void Input::release_mouse_buttons() {
  for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::Back, MouseButton::Forward})
    mouse_button(b, false);
}

void Input::set_mouse_as_finger(bool on) {
  // Lifts the finger before the mode goes off, since a later left-button release would no longer
  // reach touch.
  if (mouse_as_finger_ && !on) finger_up(kMouseFinger, mouse_game());
  mouse_as_finger_ = on;
}

}  // namespace rt
