/*
 * Turns EXP into levels and levels into stats. Player_UpdateLv climbs one LV at a time through
 * Player_LvUp, which overwrites the base stats with values computed from the LV.
 */
#include "core/player/levels.h"

#include <array>
#include <cmath>

#include "core/player/player_stats.h"

namespace hw {

namespace {

// EXP to reach LV 2 to 20; LV 20 needs one point less than the step pattern would give.
constexpr std::array<double, kMaxLv - 1> kExpToReach = {
    10, 40, 110, 230, 430, 530, 1030, 1830, 3030, 4730, 7230, 10730, 15730, 22730, 32730, 47730, 72730, 122730, 222729,
};

}  // namespace

// The formula gives 92 at LV 19; LV 20 breaks the pattern with 99.
double Player_GetLvHpMax(double lv) { return lv == kMaxLv ? 99 : 20 + 4 * (lv - 1); }
double Player_GetLvAtk(double lv) { return 10 + 2 * (lv - 1); }
// DEF stays 10 through LV 4 and becomes 11 at LV 5.
double Player_GetLvDef(double lv) { return 10 + std::ceil((lv - 4) / 4); }

double Player_GetLvExp(double lv) {
  if (!(lv >= 2 && lv <= kMaxLv) || lv != std::floor(lv)) return -1;
  return kExpToReach[static_cast<std::size_t>(lv) - 2];
}

bool Player_LvUp(Game& game, double lv) {
  Player_SetLv(game, lv);
  Player_SetHpMax(game, Player_GetLvHpMax(lv));
  Player_SetAtk(game, Player_GetLvAtk(lv));
  Player_SetDef(game, Player_GetLvDef(lv));
  return true;
}

bool Player_UpdateLv(Game& game) {
  bool gained = false;
  for (;;) {
    double next = Player_GetLv(game) + 1;
    double needed = Player_GetLvExp(next);
    // From LV 1 with 45 EXP, the steps at 10 and 40 pass and 110 stops the loop at LV 3. At LV 20
    // the -1 ends it.
    if (needed == -1 || Player_GetExp(game) < needed) return gained;
    Player_LvUp(game, next);
    gained = true;
  }
}

}  // namespace hw
