#pragma once
// Curve values at a progress between 0 and 1: every valid curve gives 0 at 0 and 1 at 1
// (BACK and ELASTIC leave that range in between).
#include "core/anim/anim_constants.h"

namespace hw {

// ARG_0 is the BACK overshoot or the ELASTIC amplitude, ARG_1 the ELASTIC period; 0 picks the default.
double Anim_GetValue(ANIM_TWEEN tween, ANIM_EASE ease, double time, double arg_0 = 0, double arg_1 = 0);

}  // namespace hw
