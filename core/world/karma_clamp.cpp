/*
 * Trims HP first, then KR, and the order matters.
 */
#include "core/world/karma_clamp.h"

#include "core/game.h"
#include "core/player/player_stats.h"

namespace hw {

void clamp_karma(Game& game) {
  double max = Player_GetHpMax(game);
  // With maximum 20, HP 18 and KR 5, HP becomes 15.
  if (Player_GetHp(game) + Player_GetKR(game) > max) Player_SetHp(game, max - Player_GetKR(game));
  if (Player_GetHp(game) <= 1 && Player_GetKR(game) > 0) Player_SetHp(game, 1);
  if (Player_GetKR(game) > max - 1 && Player_GetHp(game) == 1) Player_SetKR(game, max - 1);
}

}  // namespace hw
