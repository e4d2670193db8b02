#pragma once
// Per-frame input: keys by the platform's virtual-key numbers, the mouse, gamepads and touch.
// The back ends and tests feed events through the plain methods below between begin_frame()
// and the frame's first event pass; game code reads the state and may simulate keys. A
// simulation takes effect at once: code that reads the key later in the same frame sees it
// pressed, and the mark goes at the next begin_frame(). That is why the gamepad bridge runs
// first in the world's begin step.
#include <array>
#include <cstdint>

#include "runtime/input/button_track.h"
#include "runtime/input/gamepads.h"
#include "runtime/input/key_codes.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/touch.h"
#include "runtime/screen_mapping.h"

namespace rt {

enum class MouseButton { Left = 1, Right = 2, Middle = 3, Back = 4, Forward = 5 };  // Back, Forward: the side buttons

class Input {
 public:
  // The runtime hands over its screen mapping once; until then window and game coordinates match.
  void attach_screen_mapping(const ScreenMapping* mapping) { mapping_ = mapping; }
  // The camera says which part of the room it shows, for positions in room coordinates.
  void set_view(const ViewTransform& view) { view_ = view; }
  const ViewTransform& view() const { return view_; }

  // Ages the per-frame pressed and released marks; runs before the platform poll.
  void begin_frame();

  // Keyboard. A key is down while the physical key or a simulation holds it.
  void key_down(int code) { keyboard_.physical(code, true); }
  void key_up(int code) { keyboard_.physical(code, false); }
  void release_physical_keys() { keyboard_.release_physical(); }
  void simulate_press(int code) { keyboard_.simulated(code, true); }
  void simulate_release(int code) { keyboard_.simulated(code, false); }
  bool key_held(int code) const { return keyboard_.held(code); }
  bool key_pressed(int code) const { return keyboard_.pressed(code); }
  bool key_released(int code) const { return keyboard_.released(code); }
  const Keyboard& keyboard() const { return keyboard_; }

  // Mouse, in window pixels. Without a touchscreen the left button also acts as one finger.
  void mouse_move(double window_x, double window_y);
  void mouse_button(MouseButton button, bool down);
  void mouse_over_window(bool inside) { mouse_inside_ = inside; }
  void release_mouse_buttons();
  void set_mouse_as_finger(bool on);
  bool mouse_held(MouseButton b) const { return mouse_track(b).held(); }
  bool mouse_pressed(MouseButton b) const { return mouse_track(b).pressed(); }
  bool mouse_released(MouseButton b) const { return mouse_track(b).released(); }
  bool mouse_is_over_window() const { return mouse_inside_; }
  Point mouse_window() const { return mouse_window_; }
  Point mouse_game() const { return window_to_game(mouse_window_); }  // the 640x480 screen layer
  Point mouse_room() const { return view_.game_to_room(mouse_game()); }
  // The window point that shows a room position this frame.
  Point room_to_window(Point room) const {
    const Point game = view_.room_to_game(room);
    return mapping_ ? mapping_->game_to_window(game) : game;
  }

  // Gamepads: the back end connects devices and feeds their buttons and axes by slot.
  Gamepads& pads() { return pads_; }
  const Gamepads& pads() const { return pads_; }

  // Touch, in game coordinates.
  void finger_down(std::int64_t id, Point game) { touch_.down(id, game, keyboard_); }
  void finger_move(std::int64_t id, Point game) { touch_.move(id, game, keyboard_); }
  void finger_up(std::int64_t id, Point game) { touch_.up(id, game, keyboard_); }
  const Touch& touch() const { return touch_; }
  const Gestures& gestures() const { return touch_.gestures(); }
  int add_virtual_key(double left, double top, double width, double height, int key) {
    return touch_.add_virtual_key(left, top, width, height, key, keyboard_);
  }
  bool remove_virtual_key(int id) { return touch_.remove_virtual_key(id, keyboard_); }
  void show_virtual_keys(bool shown) { touch_.virtual_keys_shown = shown; }

  Point window_to_game(Point window) const { return mapping_ ? mapping_->window_to_game(window) : window; }

 private:
  // The finger id the mouse uses; back ends give real fingers non-negative ids.
  static constexpr std::int64_t kMouseFinger = -1;
  const ButtonTrack& mouse_track(MouseButton b) const { return mouse_buttons_[static_cast<unsigned>(b)]; }

  const ScreenMapping* mapping_ = nullptr;
  ViewTransform view_;
  Keyboard keyboard_;
  std::array<ButtonTrack, 6> mouse_buttons_{};  // by MouseButton value
  Point mouse_window_;
  bool mouse_inside_ = false;
  bool mouse_as_finger_ = true;
  Gamepads pads_;
  Touch touch_;
};

}  // namespace rt
