#pragma once
// The four direction sectors shared by the stick and the screen-zone pad: each 135 degrees wide,
// overlapping its neighbours by 45, boundaries included, so a diagonal holds two arrows.
// Angles in degrees counterclockwise, 0 to the right, y growing downward.
#include "runtime/screen_mapping.h"

namespace hw {

struct ArrowSectors {
  bool up = false, down = false, left = false, right = false;
  bool operator==(const ArrowSectors&) const = default;
};

ArrowSectors arrows_at(double angle);
// The direction from `from` to `to`, in [0, 360); 0 when they coincide.
double direction_to(rt::Point from, rt::Point to);

}  // namespace hw
