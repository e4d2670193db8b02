/*
 * Turns finger events into slot state, per-frame gestures and simulated key presses. A touch
 * claims a slot, later events find it by id while it is held, and each handled event then tests
 * the virtual keys against the held fingers again. age() closes the frame by counting it for held
 * fingers and clearing the gestures, so gestures have to be read before it.
 */
#include "runtime/input/touch.h"

#include <algorithm>
#include <cmath>

namespace rt {

Touch::Finger* Touch::find(std::int64_t id) {
  for (Finger& f : fingers_)
    if (f.track.held() && f.id == id) return &f;
  return nullptr;
}

void Touch::down(std::int64_t id, Point position, Keyboard& keys) {
  Finger* f = find(id);
  if (!f) {
    // Takes the lowest free slot: with slot 0 lifted and slot 1 held, the next finger gets slot 0.
    auto free = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& g) { return !g.track.held(); });
    if (free == fingers_.end()) return;
    f = &*free;
  }
  f->id = id;
  f->track.set(true);
  f->position = f->start = position;
  f->frames_down = 0;
  f->dragging = false;
  update_virtual_keys(keys);
}

void Touch::move(std::int64_t id, Point position, Keyboard& keys) {
  Finger* f = find(id);
  if (!f) return;
  f->position = position;
  // Measured from the first touch, and it latches: (3, 4) away is 5 and can still be a tap, while
  // (6, 0) starts a drag that moving back doesn't undo.
  if (!f->dragging && std::hypot(position.x - f->start.x, position.y - f->start.y) >= kDragDistance)
    f->dragging = true;
  if (f->dragging) gestures_.drag = position;
  update_virtual_keys(keys);
}

void Touch::up(std::int64_t id, Point position, Keyboard& keys) {
  Finger* f = find(id);
  if (!f) return;
  f->position = position;
  f->track.set(false);
  // An undragged finger lifted after 15 calls of age() is a tap; after 16 it leaves no gesture.
  if (f->dragging)
    gestures_.drag_end = position;
  else if (f->frames_down <= kTapMaxFrames)
    gestures_.tap = position;
  update_virtual_keys(keys);
}

void Touch::age() {
  for (Finger& f : fingers_) {
    f.track.age();
    if (f.track.held()) ++f.frames_down;
  }
  gestures_ = {};
}

int Touch::add_virtual_key(double left, double top, double width, double height, int key, Keyboard& keys) {
  int id = next_virtual_key_++;
  virtual_keys_.push_back({.id = id, .left = left, .top = top, .width = width, .height = height, .key = key});
  // A finger already lying on the new key presses it at once.
  update_virtual_keys(keys);
  return id;
}

bool Touch::remove_virtual_key(int id, Keyboard& keys) {
  auto it = std::find_if(virtual_keys_.begin(), virtual_keys_.end(), [id](const VirtualKey& v) { return v.id == id; });
  if (it == virtual_keys_.end()) return false;
  if (it->holding) keys.simulated(it->key, false);
  virtual_keys_.erase(it);
  return true;
}

void Touch::update_virtual_keys(Keyboard& keys) {
  for (VirtualKey& v : virtual_keys_) {
    bool touched = std::any_of(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.track.held() && v.contains(f.position); });
    // Only changes reach the keyboard, so lifting one of two fingers on a virtual key leaves it
    // down.
    if (touched == v.holding) continue;
    v.holding = touched;
    keys.simulated(v.key, touched);
  }
}

}  // namespace rt
