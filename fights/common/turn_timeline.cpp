/*
 * Tests every row against the clock's key and runs those that match.
 */
#include "fights/common/turn_timeline.h"

#include <algorithm>
#include <cmath>

namespace hw {

namespace {
bool matches(const TimelineRow& row, double key) {
  if (key < std::min(row.from, row.to) || key > std::max(row.from, row.to)) return false;
  // Distance is counted from `from`, so counting down works: every(5, 100, 80, ...) fires at 90,
  // 10 away, but not at 88.
  return std::fmod(std::abs(key - row.from), row.period) == 0;
}
}  // namespace

void Timeline::fire(double key) const {
  for (const TimelineRow& row : rows_)
    if (matches(row, key)) row.fire();
}

}  // namespace hw
