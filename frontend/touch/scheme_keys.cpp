/*
 * Pairs each simulated press with a bit in held_, and releases only keys whose bit is set.
 */
#include "frontend/touch/scheme_keys.h"

#include "runtime/input.h"

namespace hw {

void SchemeKeys::press(rt::Input& input, int key) {
  // When another simulation holds the key, no bit is set, so a later release here leaves it alone.
  if (!rt::Keyboard::valid(key) || input.keyboard().simulation_held(key)) return;
  input.simulate_press(key);
  held_.set(static_cast<std::size_t>(key));
}

void SchemeKeys::release(rt::Input& input, int key) {
  if (!holds(key)) return;
  input.simulate_release(key);
  held_.reset(static_cast<std::size_t>(key));
}

void SchemeKeys::press_again(rt::Input& input, int key) {
  // A key not yet held is left for press to handle, which avoids two presses in one frame.
  if (!rt::Keyboard::valid(key) || !input.key_held(key)) return;
  input.simulate_release(key);
  input.simulate_press(key);
  held_.set(static_cast<std::size_t>(key));
}

void SchemeKeys::release_all(rt::Input& input) {
  for (int key = 0; key < rt::key::kCount; ++key) release(input, key);
}

}  // namespace hw
