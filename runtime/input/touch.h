#pragma once
// Fingers in 640x480 game coordinates, the tap and drag gestures, and on-screen virtual keys
// that hold a simulated key down while a finger lies on them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/input/button_track.h"
#include "runtime/input/keyboard.h"
#include "runtime/screen_mapping.h"

namespace rt {

// The gestures seen this frame, each at the position of its latest event.
struct Gestures {
  std::optional<Point> tap;       // a finger lifted soon after it touched, without dragging
  std::optional<Point> drag;      // a dragging finger moved
  std::optional<Point> drag_end;  // a dragging finger was lifted
};

struct VirtualKey {
  int id = 0;
  double left = 0, top = 0, width = 0, height = 0;  // game coordinates
  int key = 0;
  bool holding = false;  // its key is simulated down by this virtual key

  bool contains(Point p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
};

class Touch {
 public:
  static constexpr int kFingerSlots = 4;
  // A tap is a finger lifted at most this many frames after it touched...
  static constexpr int kTapMaxFrames = 15;
  // ...that never moved this far (game pixels) from where it touched; beyond it, it drags.
  static constexpr double kDragDistance = 6;

  // Fingers by the back end's id; a fifth finger at once is ignored.
  void down(std::int64_t id, Point position, Keyboard& keys);
  void move(std::int64_t id, Point position, Keyboard& keys);
  void up(std::int64_t id, Point position, Keyboard& keys);
  void age();

  // Finger slots 0..3 in the order the fingers touched.
  bool held(int slot) const { return valid(slot) && fingers_[index(slot)].track.held(); }
  bool pressed(int slot) const { return valid(slot) && fingers_[index(slot)].track.pressed(); }
  bool released(int slot) const { return valid(slot) && fingers_[index(slot)].track.released(); }
  Point position(int slot) const { return valid(slot) ? fingers_[index(slot)].position : Point{}; }
  const Gestures& gestures() const { return gestures_; }

  int add_virtual_key(double left, double top, double width, double height, int key, Keyboard& keys);
  // Lets go of its key when it held one; false for an unknown id.
  bool remove_virtual_key(int id, Keyboard& keys);
  const std::vector<VirtualKey>& virtual_keys() const { return virtual_keys_; }
  // Whether the platform shows the virtual keys' outlines (a debugging aid).
  bool virtual_keys_shown = false;

 private:
  struct Finger {
    std::int64_t id = 0;
    ButtonTrack track;
    Point position, start;
    int frames_down = 0;
    bool dragging = false;
  };
  static constexpr bool valid(int slot) { return slot >= 0 && slot < kFingerSlots; }
  static constexpr unsigned index(int n) { return static_cast<unsigned>(n); }
  Finger* find(std::int64_t id);
  void update_virtual_keys(Keyboard& keys);

  std::array<Finger, kFingerSlots> fingers_{};
  Gestures gestures_;
  std::vector<VirtualKey> virtual_keys_;
  int next_virtual_key_ = 1;
};

}  // namespace rt
