#pragma once
// Where the board stands now, as the bone makers read it once at a call, and the point at a
// distance in a direction (degrees counterclockwise, y downward).
#include "runtime/screen_mapping.h"

namespace hw {

class Game;

// The board's centre and its four distances to the edges.
struct BoardPlace {
  double x = 320, y = 320, up = 0, down = 0, left = 0, right = 0;
};

// The board as it stands now; the resting centre with no extents outside a battle.
BoardPlace board_place(Game& game);

rt::Point point_at(double x, double y, double distance, double direction);

}  // namespace hw
