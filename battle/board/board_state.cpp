/*
 * Looks up the board and its pieces through ids kept in the game's BoardState, and maintains the
 * ordered piece list.
 */
#include "battle/board/board_state.h"

#include <vector>

#include "battle/board/battle_board.h"

namespace hw {

battle_board* find_board(Game& game) {
  return static_cast<battle_board*>(game.find(game.state<BoardState>().board));
}

BoardPiece* board_piece_at(Game& game, std::size_t index) {
  const std::vector<rt::InstanceId>& list = game.state<BoardState>().borders_list;
  if (index >= list.size()) return nullptr;
  // BoardPiece is not a base of rt::Instance, so only a dynamic_cast can get from one to the
  // other; an instance that is no piece gives null.
  return dynamic_cast<BoardPiece*>(game.find(list[index]));
}

void add_board_piece(Game& game, rt::InstanceId piece) { game.state<BoardState>().borders_list.push_back(piece); }

void remove_board_piece(Game& game, rt::InstanceId piece) {
  std::erase(game.state<BoardState>().borders_list, piece);
}

void destroy_part(Game& game, rt::InstanceId part) {
  if (rt::Instance* inst = game.find(part)) game.destroy(*inst);
}

}  // namespace hw
