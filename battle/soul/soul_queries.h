#pragma once
// What the souls ask of the world around them: walls at a point, the board's pieces, and the
// sub-steps that cut one frame's movement.
#include <cmath>
#include <optional>

#include "runtime/screen_mapping.h"

namespace hw {

class Game;

// A point inside the collision shape of any `block` (or child), enabled or not.
bool block_at(Game& game, double x, double y);
// A point that some piece of the board contains.
bool inside_board(Game& game, double x, double y);
// The nearest of the pieces' outline points to a point, the earlier piece on equal distances;
// none while the list holds no piece.
std::optional<rt::Point> nearest_outline_point(Game& game, double x, double y);

// Runs part(fraction) once for each sub-step of a movement at `speed` px per frame: speed x 10
// whole sub-steps, then the remainder as one last partial sub-step.
template <class F>
void for_each_substep(double speed, F&& part) {
  const double steps = speed * 10;
  if (!(steps > 0)) return;
  const double whole = std::floor(steps + 1e-9);
  for (double i = 0; i < whole; ++i) part(1.0);
  if (const double rest = steps - whole; rest > 1e-9) part(rest);
}

}  // namespace hw
