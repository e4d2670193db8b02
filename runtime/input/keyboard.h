#pragma once
// Key state by virtual-key number, from two sources: the physical keyboard and the game's
// simulated presses. A key is down while either source holds it, so a simulated release never
// cancels a key the player holds, and a physical release never cancels a simulated hold.
#include <array>

#include "runtime/input/button_track.h"
#include "runtime/input/key_codes.h"

namespace rt {

class Keyboard {
 public:
  // Physical events. Left and right Shift, Ctrl and Alt also drive the side-less code
  // (16, 17, 18), which is down while either side is.
  void physical(int code, bool down);
  void simulated(int code, bool down);
  // Lets go of every physical key (the window lost the keyboard focus); simulations stay.
  void release_physical();
  void age();

  bool held(int code) const { return valid(code) && key(code).track.held(); }
  bool pressed(int code) const { return valid(code) && key(code).track.pressed(); }
  bool released(int code) const { return valid(code) && key(code).track.released(); }
  bool physically_held(int code) const { return valid(code) && key(code).physical; }
  bool simulation_held(int code) const { return valid(code) && key(code).simulated; }

  static constexpr bool valid(int code) { return code >= 0 && code < key::kCount; }

 private:
  struct Key {
    bool physical = false;
    bool simulated = false;
    ButtonTrack track;
    void update() { track.set(physical || simulated); }
  };
  Key& key(int code) { return keys_[static_cast<unsigned>(code)]; }
  const Key& key(int code) const { return keys_[static_cast<unsigned>(code)]; }
  void update_sideless(int code);

  std::array<Key, key::kCount> keys_{};
};

}  // namespace rt
