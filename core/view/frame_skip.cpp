/*
 * Keeps the skip amount in a temporary flag, refusing bad values on writing.
 */
#include "core/view/frame_skip.h"

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/game.h"

namespace hw {

bool Game_SetFrameSkip(Game& game, double amount) {
  // Not-a-number needs the finite test, because comparing it with 0 is false.
  if (!std::isfinite(amount) || amount < 0) return false;
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::FRAME_SKIP, amount);
  return true;
}

double Game_GetFrameSkip(const Game& game) { return Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::FRAME_SKIP); }

}  // namespace hw
