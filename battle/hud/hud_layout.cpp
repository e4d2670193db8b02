/*
 * Turns the player's numbers into widths and a text offset in one pass, keeping nothing between
 * calls.
 */
#include "battle/hud/hud_layout.h"

#include "battle/hud/shield_rule.h"

namespace hw {

namespace {
constexpr double kTextGap = 14;
double share(double part, double whole, double length) { return whole > 0 ? part / whole * length : 0; }
}  // namespace

HudLayout hud_layout(const HudNumbers& n) {
  const bool locked = n.hp_bar_lock != -1;
  const double length = (locked ? n.hp_bar_lock : n.hp_max) * kHudPixelsPerHp;
  HudLayout out;
  out.back = length;
  // With 20 of 80 HP and a lock of 40, the bar is 50 px and this 12.5; unlocked, it is 25.
  out.hp = locked ? share(n.hp, n.hp_max, length) : n.hp * kHudPixelsPerHp;
  out.kr = locked ? share(n.kr, n.hp_max, length) : n.kr * kHudPixelsPerHp;
  out.text_x = length + kTextGap;
  out.shield_back = length;
  out.shield = length / kShieldFull * n.shieldval;
  return out;
}

}  // namespace hw
