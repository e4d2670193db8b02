/*
 * Answers the souls' questions about places, from collision shapes for walls and from the list of
 * board pieces for the rest; nothing here keeps state between calls.
 */
#include "battle/soul/soul_queries.h"

#include "battle/board/board_state.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

bool block_at(Game& game, double x, double y) {
  const rt::ClassId blocks = game.classes().find("block");
  // Without a registered `block` class there is no wall to hit.
  return blocks != rt::kNoone && rt::collision_point(game, x, y, blocks) != nullptr;
}

bool inside_board(Game& game, double x, double y) {
  bool inside = false;
  for_each_board_piece(game, [&](std::size_t, BoardPiece& piece) { inside = inside || piece.contains(x, y); });
  return inside;
}

std::optional<rt::Point> nearest_outline_point(Game& game, double x, double y) {
  std::optional<rt::Point> best;
  double best_distance = 0;
  for_each_board_piece(game, [&](std::size_t, BoardPiece& piece) {
    const rt::Point p = piece.limit(x, y);
    const double d = std::hypot(p.x - x, p.y - y);
    // Strictly less keeps the earlier piece: of distances 4, 3 and 3 the second wins.
    if (!best || d < best_distance) best = p, best_distance = d;
  });
  return best;
}

}  // namespace hw
