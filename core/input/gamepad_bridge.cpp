#include "core/input/gamepad_bridge.h"

#include "core/game.h"

namespace hw {

void run_gamepad_bridge(Game& game) {
  if (game.global.controller == 0) return;
  bool nintendo = game.global.controller == 1;
  rt::Input& input = game.input();
  const rt::PadVerbs& verbs = game.logical_inputs.pad_verbs();
  for (const BridgedVerb& b : kBridgedVerbs) {
    int key = nintendo ? b.nintendo_key : b.xbox_key;
    if (verbs.held(input.pads(), b.verb))
      input.simulate_press(key);
    else
      input.simulate_release(key);
  }
}

// The Nintendo column lists the keys in the order game end releases them.
void release_bridged_keys(Game& game) {
  for (const BridgedVerb& b : kBridgedVerbs) game.input().simulate_release(b.nintendo_key);
}

}  // namespace hw
