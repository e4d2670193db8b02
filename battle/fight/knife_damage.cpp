/*
 * Scales ATK - DEF + roll by distance: 20 - 5 + 1 = 16 becomes 35 at the centre and 16 at distance
 * 136.5.
 */
#include "battle/fight/knife_damage.h"

#include <algorithm>
#include <cmath>

namespace hw {

double knife_damage(double atk, double def, double distance, double roll) {
  double damage = atk - def + roll;
  if (distance <= kKnifeCentreReach)
    damage *= 2.2;
  else
    damage *= (1 - distance / kKnifeFalloffWidth) * 2;
  return std::max(std::nearbyint(damage), 0.0);
}

}  // namespace hw
