/*
 * Reads the board's centre and extents into a plain copy and finds points by angle: 10 px at 90
 * degrees from (100, 100) gives (100, 90).
 */
#include "bullets/board_place.h"

#include <cmath>
#include <numbers>

#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"

namespace hw {

BoardPlace board_place(Game& game) {
  const battle_board* b = find_board(game);
  if (!b) return {};
  return {b->x, b->y, b->up, b->down, b->left, b->right};
}

rt::Point point_at(double x, double y, double distance, double direction) {
  const double a = direction * std::numbers::pi / 180;
  return {x + distance * std::cos(a), y - distance * std::sin(a)};
}

}  // namespace hw
