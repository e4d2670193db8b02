#pragma once
// The frame-based tween engine: moves a named number field of an instance, of every instance of a
// class (descendants included) or of a global from a start value by a change over whole frames.
// A tween writes nothing when made; each Anim_Step writes every tween once, so with delay D and
// duration N the field is first written on step D+1, reaches start + change on step D+N, gets it
// once more on step D+N+1 and the tween is removed there. A tween whose instance is destroyed is
// dropped at the next step without a write.
#include <string_view>
#include <vector>

#include "core/anim/anim_constants.h"
#include "core/anim/anim_curves.h"
#include "core/anim/anim_table.h"

namespace hw {

class Game;

void Anim_Init(Game& game);
bool Anim_Uninit(Game& game);

// TARGET: an instance id, a class id (every live instance of it and its descendants, in creation
// order, that has the field) or rt::kGlobal. Returns the ids made, in order; empty when none was
// made (a negative duration, no such field or global, or any other target).
std::vector<AnimId> Anim_Create(Game& game, int target, std::string_view var_name, ANIM_TWEEN tween, ANIM_EASE ease,
                                double start, double change, int duration, int delay = 0, double arg_0 = 0,
                                double arg_1 = 0);

// TARGET: a tween id, an instance, a class (reaching its descendants' instances), rt::kAll (every
// live instance, not the globals) or rt::kGlobal; an empty VAR_NAME matches every field. With SKIP
// each matched tween first writes its end value where the field still exists. True when anything
// matched.
bool Anim_Destroy(Game& game, int target, std::string_view var_name = "", bool skip = false);
bool Anim_IsExists(Game& game, int target, std::string_view var_name = "");

bool Anim_Step(Game& game);

}  // namespace hw
