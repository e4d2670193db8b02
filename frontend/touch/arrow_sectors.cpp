/*
 * Turns the line between two screen points into an angle, and an angle into the arrows it holds.
 */
#include "frontend/touch/arrow_sectors.h"

#include <cmath>
#include <numbers>

namespace hw {

ArrowSectors arrows_at(double angle) {
  // At 45 degrees both up and right hold; at 90 only up does.
  return {.up = angle >= 22.5 && angle <= 157.5,
          .down = angle >= 202.5 && angle <= 337.5,
          .left = angle >= 112.5 && angle <= 247.5,
          .right = angle <= 67.5 || angle >= 292.5};
}

double direction_to(rt::Point from, rt::Point to) {
  // The y difference is taken backwards because y grows downward: a point straight above gives 90,
  // not 270.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace hw
