#include "battle/hud/shield_rule.h"

#include <algorithm>

#include "core/game.h"
#include "runtime/input/key_codes.h"

namespace hw {

namespace {

// Per difficulty, in the order Normal, Easy, Hard.
struct ByMode {
  double normal, easy, hard;
  double of(double mode) const { return mode == 1 ? easy : mode == 2 ? hard : normal; }
};
constexpr ByMode kKarmaInterval{30, 45, 15};
constexpr ByMode kShieldRefill{1.5, 2, 1};
constexpr ByMode kShieldDrain{2, 1, 3};

}  // namespace

int karma_drain_interval(double mode) { return static_cast<int>(kKarmaInterval.of(mode)); }

// At 0 energy with the key held neither drain nor refill runs, and the shield is down.
void shield_frame(Game& game, bool key_held) {
  Global& g = game.global;
  if (!key_held || !g.shield_useable) {
    if (g.shieldval < kShieldFull) g.shieldval += kShieldRefill.of(g.mode);
    g.shielding = false;
  } else if (g.shieldval > 0) {
    g.shieldval -= kShieldDrain.of(g.mode);
    g.shielding = true;
  }
  if (g.shieldval <= 0) g.shielding = false;
  g.shieldval = std::clamp(g.shieldval, 0.0, kShieldFull);
}

bool shield_key_held(Game& game) {
  rt::Input& input = game.input();
  return input.key_held(rt::key::C) || game.logical_inputs.pad_verbs().held(input.pads(), "control");
}

}  // namespace hw
