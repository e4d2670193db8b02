/*
 * Advances one shake axis by a frame, writing through the references in ShakeAxis into the owner's
 * fields.
 */
#include "core/anim/shake_axis.h"

#include "runtime/random.h"

namespace hw {

void shake_step(const ShakeAxis& axis, rt::Random& random) {
  if (axis.time > 0) {
    axis.time -= 1;
    return;
  }
  axis.time = axis.speed;
  if (axis.random) {
    axis.pos = random.real_range(-axis.distance, axis.distance);
    axis.distance -= axis.decrease;
    return;
  }
  if (axis.positive) {
    axis.pos = axis.distance;
  } else {
    // Lowered before use: distance 4 with decrease 1 gives 4, -3, 3, -2.
    axis.distance -= axis.decrease;
    axis.pos = -axis.distance;
  }
  axis.positive = !axis.positive;
}

}  // namespace hw
