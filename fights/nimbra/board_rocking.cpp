/*
 * Rocks the first battle board one step a call; PingPong is const, so the direction survives only
 * in `b`.
 */
#include "fights/nimbra/board_rocking.h"

#include "battle/board/battle_board.h"
#include "core/game.h"

namespace hw {

void rock_board(Game& game, const PingPong& rocking) {
  battle_board* board = game.first<battle_board>();
  if (!board) return;
  bool back = board->get_number("b") != 0;
  rocking.swing(board->angle, back);
  board->set_field("b", back ? 1.0 : 0.0);
}

}  // namespace hw
