/*
 * Builds key presses and room waits from the rig's hold, release and frames.
 */
#include "support/key_driver.h"

namespace test {

void KeyDriver::press(int key) {
  hold(key);
  frames(1);
  release(key);
  frames(1);
}

std::string KeyDriver::room_now() { return game().room_name(game().room()); }

// With `each`, the limit counts its calls, not frames.
bool KeyDriver::until_room(const std::string& target, int limit, const std::function<void()>& each) {
  for (int n = 0; n < limit && room_now() != target; ++n) {
    if (each) each();
    else frames(1);
  }
  return room_now() == target;
}

}  // namespace test
