#pragma once
// Gamepad slots with buttons named by position and axes scaled to -1..1 (triggers 0..1).
// The back end connects a device to the first free slot and feeds its events by slot.
#include <array>

#include "runtime/input/button_track.h"

namespace rt {

// Face buttons by where they sit on the pad, whatever their labels say.
enum class PadButton {
  FaceBottom,
  FaceRight,
  FaceLeft,
  FaceTop,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

class Gamepads {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kButtonCount = static_cast<int>(PadButton::Count);
  static constexpr int kAxisCount = static_cast<int>(PadAxis::Count);

  bool supported() const { return supported_; }
  void set_supported(bool supported) { supported_ = supported; }
  int slot_count() const { return kSlotCount; }
  bool connected(int slot) const { return valid(slot) && slots_[index(slot)].connected; }
  int first_connected() const;  // -1 when none is

  // A device already connected keeps its slot; -1 when every slot is taken.
  int connect(int device_id);
  // Lets go of the slot's buttons (they read released next) and centres its axes.
  void disconnect(int slot);
  int slot_of(int device_id) const;  // -1 for an unknown device

  void set_button(int slot, PadButton button, bool down);
  void set_axis(int slot, PadAxis axis, double value);
  void age();

  // Buttons by their number (a PadButton's value), as bindings store them.
  bool held(int slot, int button) const;
  bool pressed(int slot, int button) const;
  bool released(int slot, int button) const;
  double axis(int slot, PadAxis axis) const;
  double previous_axis(int slot, PadAxis axis) const;  // as it stood when this frame began

 private:
  struct Slot {
    bool connected = false;
    int device_id = -1;
    std::array<ButtonTrack, kButtonCount> buttons{};
    std::array<double, kAxisCount> axes{};
    std::array<double, kAxisCount> previous_axes{};
  };
  static constexpr bool valid(int slot) { return slot >= 0 && slot < kSlotCount; }
  static constexpr unsigned index(int n) { return static_cast<unsigned>(n); }
  const ButtonTrack* track(int slot, int button) const;

  bool supported_ = false;
  std::array<Slot, kSlotCount> slots_{};
};

}  // namespace rt
