/*
 * Keeps a fixed table of pad slots, each tied to a device id while connected. Events are written
 * by slot between calls to age(), which starts a new frame by ageing the buttons and saving the
 * axes. Writes need a connected slot, while button and axis reads need only a valid one.
 */
#include "runtime/input/gamepads.h"

#include <algorithm>

namespace rt {

int Gamepads::first_connected() const {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (connected(slot)) return slot;
  return -1;
}

int Gamepads::connect(int device_id) {
  if (int known = slot_of(device_id); known >= 0) return known;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Slot& s = slots_[index(slot)];
    if (s.connected) continue;
    s.connected = true;
    s.device_id = device_id;
    return slot;
  }
  return -1;
}

void Gamepads::disconnect(int slot) {
  if (!connected(slot)) return;
  Slot& s = slots_[index(slot)];
  // Releasing through set() leaves the released mark for game code to see; the slot can be reused
  // at once, its buttons already up.
  for (ButtonTrack& b : s.buttons) b.set(false);
  s.axes.fill(0);
  s.connected = false;
  s.device_id = -1;
}

int Gamepads::slot_of(int device_id) const {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (slots_[index(slot)].connected && slots_[index(slot)].device_id == device_id) return slot;
  return -1;
}

void Gamepads::set_button(int slot, PadButton button, bool down) {
  if (!connected(slot) || button == PadButton::Count) return;
  slots_[index(slot)].buttons[index(static_cast<int>(button))].set(down);
}

void Gamepads::set_axis(int slot, PadAxis axis, double value) {
  if (!connected(slot) || axis == PadAxis::Count) return;
  slots_[index(slot)].axes[index(static_cast<int>(axis))] = std::clamp(value, -1.0, 1.0);
}

void Gamepads::age() {
  for (Slot& s : slots_) {
    for (ButtonTrack& b : s.buttons) b.age();
    // Lets callers spot a crossing: a stick at 0.2 here that then moves to 0.8 reads 0.2 as
    // previous and 0.8 as current.
    s.previous_axes = s.axes;
  }
}

const ButtonTrack* Gamepads::track(int slot, int button) const {
  // Tests the range, not the connection, so the releases made by disconnect() can still be read.
  if (!valid(slot) || button < 0 || button >= kButtonCount) return nullptr;
  return &slots_[index(slot)].buttons[index(button)];
}

bool Gamepads::held(int slot, int button) const {
  const ButtonTrack* t = track(slot, button);
  return t && t->held();
}

bool Gamepads::pressed(int slot, int button) const {
  const ButtonTrack* t = track(slot, button);
  return t && t->pressed();
}

bool Gamepads::released(int slot, int button) const {
  const ButtonTrack* t = track(slot, button);
  return t && t->released();
}

double Gamepads::axis(int slot, PadAxis axis) const {
  if (!valid(slot) || axis == PadAxis::Count) return 0;
  return slots_[index(slot)].axes[index(static_cast<int>(axis))];
}

double Gamepads::previous_axis(int slot, PadAxis axis) const {
  if (!valid(slot) || axis == PadAxis::Count) return 0;
  return slots_[index(slot)].previous_axes[index(static_cast<int>(axis))];
}

}  // namespace rt
