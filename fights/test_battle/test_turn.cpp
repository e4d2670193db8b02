// The shapes the showcase turns share: the turn number set back at the end, the generator on
// timer 0 and the centre circle.
#include "battle/board/board_operations.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

void test_turn::ended() {
  finish();
  Battle_SetTurnNumber(game_of(*this), number_);
}

void generator_test_turn::prepare() {
  generators.define(kGenerator, period_, [this] { volley(); });
}

void generator_test_turn::prepared() {
  if (!from_turn_start_) generators.start(kGenerator);
}

void generator_test_turn::started() {
  if (from_turn_start_) generators.start(kGenerator);
}

void add_centre_circle(Game& game) { Battle_CreateBoardExtraCircle(game, 320, 320, 64); }

void circle_test_turn::prepare() {
  set_turn(square_turn(-1, 32));
  add_centre_circle(game_of(*this));
}

}  // namespace hw
