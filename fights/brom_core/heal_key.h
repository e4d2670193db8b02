#pragma once
// The Space heal of the skeleton fights and the two notes they draw in the top-left corner: the
// key hint shown while the fight starts, and the count of heals shown for a moment after each.
// The enemy holds a HealCounter, answers its three fields by name (counter_field), calls
// heal_on_space in its step and draw_key_hint / draw_heal_counter in its draw.
#include <string>

#include "runtime/fields.h"

namespace hw {

class Game;

inline constexpr int kSpaceKey = 32;
inline constexpr double kKeyHintFrames = 300;
inline constexpr double kHealCounterFrames = 60;

struct HealCounter {
  double hint = kKeyHintFrames;  // frames left to show the key hint
  double item_used = 0;          // heals used in this battle
  double item_used_hint = 0;     // frames left to show the heal count
};

// `hint`, `item_used` and `item_used_hint`, or nothing for another name.
rt::FieldRef counter_field(HealCounter& counter, std::string_view name);

// On a press of the raw Space key, except in Hard mode: karma cleared, a full heal with its sound,
// the count raised and shown, the key hint gone. No limit on the number. True when it healed.
bool heal_on_space(Game& game, HealCounter& counter);

// While `hint` lasts, `text` in white in the skeleton's font at (10, 10); one frame less per draw.
void draw_key_hint(Game& game, HealCounter& counter, const std::string& text);

// While `item_used_hint` lasts, "Item used:" and the count at (10, 10), scale 2, in the
// skeleton's font; one frame less per draw.
void draw_heal_counter(Game& game, HealCounter& counter);

}  // namespace hw
