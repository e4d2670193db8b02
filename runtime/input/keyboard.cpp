/*
 * Keeps a physical and a simulated flag for every key and passes their union to the key's track
 * whenever one is written; codes out of range are dropped before they can index keys_.
 */
#include "runtime/input/keyboard.h"

namespace rt {
namespace {

struct SidedKey {
  int sideless, left, right;
};
constexpr std::array<SidedKey, 3> kSidedKeys{{
    {key::Shift, key::LeftShift, key::RightShift},
    {key::Ctrl, key::LeftCtrl, key::RightCtrl},
    {key::Alt, key::LeftAlt, key::RightAlt},
}};

}  // namespace

void Keyboard::physical(int code, bool down) {
  if (!valid(code)) return;
  key(code).physical = down;
  key(code).update();
  // Runs after the side's own flag is stored, as it reads both sides afresh: releasing LeftShift
  // while RightShift is held keeps Shift down.
  update_sideless(code);
}

void Keyboard::simulated(int code, bool down) {
  if (!valid(code)) return;
  key(code).simulated = down;
  key(code).update();
}

void Keyboard::update_sideless(int code) {
  for (const SidedKey& sided : kSidedKeys) {
    if (code != sided.left && code != sided.right) continue;
    Key& both = key(sided.sideless);
    both.physical = key(sided.left).physical || key(sided.right).physical;
    both.update();
  }
}

void Keyboard::release_physical() {
  // Covers the side-less codes too, so no update_sideless() is needed.
  for (Key& k : keys_) {
    k.physical = false;
    k.update();
  }
}

void Keyboard::age() {
  for (Key& k : keys_) k.track.age();
}

}  // namespace rt
