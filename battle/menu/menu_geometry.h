#pragma once
// Where the menu puts things, measured from the corner 5 px left of and above the board's inner
// top-left corner: the cursor spots of the target and MERCY rows, of the lists' middle row and of
// the operation column.
namespace hw {

class Game;

struct MenuCorner {
  double left = 0, top = 0;  // L and T
};

MenuCorner menu_corner(Game& game);

inline constexpr double kRowHeight = 32;
struct CursorSpot {
  double x = 0, y = 0;
};
CursorSpot row_spot(Game& game, int row);  // a target or MERCY row
CursorSpot list_spot(Game& game);          // the middle row of a five-line list
double operation_column_x(Game& game);     // the operation list of page 8

}  // namespace hw
