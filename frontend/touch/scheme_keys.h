#pragma once
// The keys a touch scheme holds down through simulated presses. A scheme lets go only of the keys
// it pressed itself, so a key held on the keyboard, by the gamepad bridge or by a virtual key
// stays held.
#include <bitset>

#include "runtime/input/keyboard.h"

namespace rt {
class Input;
}

namespace hw {

class SchemeKeys {
 public:
  // Holds the key unless a simulation holds it already (the scheme's own, or another's).
  void press(rt::Input& input, int key);
  // Lets go of the key when this scheme holds it.
  void release(rt::Input& input, int key);
  // Releases and presses the key again within the frame, so it counts as a new press; only a
  // key that is held.
  void press_again(rt::Input& input, int key);
  void release_all(rt::Input& input);
  bool holds(int key) const { return rt::Keyboard::valid(key) && held_.test(static_cast<std::size_t>(key)); }

 private:
  std::bitset<rt::key::kCount> held_;
};

}  // namespace hw
