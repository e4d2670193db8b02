/*
 * Derives the menu's positions from the board's frame on every call, so they follow a board that
 * moves or changes size.
 */
#include "battle/menu/menu_geometry.h"

#include "battle/board_link.h"

namespace hw {

MenuCorner menu_corner(Game& game) {
  const BoardFrame board = board_frame(game);
  return {.left = board.x - board.left - 5, .top = board.y - board.up - 5};
}

CursorSpot row_spot(Game& game, int row) {
  const MenuCorner c = menu_corner(game);
  // Row 2 lies 36 + 64 = 100 px below the corner.
  return {.x = c.left + 40, .y = c.top + 36 + kRowHeight * row};
}

CursorSpot list_spot(Game& game) {
  const MenuCorner c = menu_corner(game);
  return {.x = c.left + 45, .y = c.top + 69};
}

double operation_column_x(Game& game) { return menu_corner(game).left + 305; }

}  // namespace hw
