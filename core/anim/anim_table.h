#pragma once
// The live tweens, held by the game root. Tweens are kept in creation order; since ids only ever
// count down, that order is also descending id order, which the lookup by id relies on.
#include <string>
#include <vector>

#include "core/anim/anim_constants.h"

namespace hw {

// At most -10, so a tween id never equals an instance id, a class id or a sentinel (-1, -4, -5).
using AnimId = int;
inline constexpr AnimId kFirstAnimId = -10;

struct AnimRecord {
  AnimId id = 0;
  int target = 0;  // a live instance's id, or rt::kGlobal for a global variable
  std::string var_name;
  ANIM_TWEEN tween = ANIM_TWEEN::LINEAR;
  ANIM_EASE ease = ANIM_EASE::IN;
  double start = 0;
  double change = 0;
  int duration = 0;  // frames of motion
  int delay = 0;     // frames still to wait
  double arg_0 = 0;  // BACK overshoot, ELASTIC amplitude
  double arg_1 = 0;  // ELASTIC period
  int elapsed = 0;   // frames of motion done
};

struct AnimTable {
  std::vector<AnimRecord> tweens;
  AnimId next_id = kFirstAnimId;
};

}  // namespace hw
