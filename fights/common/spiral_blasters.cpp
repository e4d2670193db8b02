/*
 * Works out where a spiral blaster starts, stops and aims, and passes blaster values to
 * Battle_MakeBlaster in the order it takes them.
 */
#include "fights/common/spiral_blasters.h"

#include <cmath>
#include <numbers>

#include "battle/board_link.h"
#include "bullets/blaster.h"
#include "core/game.h"

namespace hw {

namespace {
constexpr double kDegrees = std::numbers::pi / 180;
}

SpiralPoints spiral_points(Game& game, double direction, double near, double far) {
  const BoardFrame board = board_frame(game);
  // Screen y grows downwards, so the sine is negated: direction 90 gives (0, -1), straight up.
  const double dx = std::cos(direction * kDegrees), dy = -std::sin(direction * kDegrees);
  const SpiralPoints p{board.x + far * dx, board.y + far * dy, board.x + near * dx, board.y + near * dy, 0};
  // With direction 90 and the default distances, the start is 600 px above the centre and the
  // target 200 px above it. The aim is then -90, downwards, which Blaster_Create_Advanced passes
  // on as 0.
  return {p.x, p.y, p.xx, p.yy, std::atan2(-(p.yy - p.y), p.xx - p.x) / kDegrees};
}

battle_bullet_blaster* Blaster_Create_Advanced(Game& game, double x, double y, double xx, double yy, double ag_start,
                                               double direction, double xscale, double yscale, double type,
                                               double stay_time, rt::SpriteId sprite, double pause, double move_time) {
  return Battle_MakeBlaster(game, x, y, xx, yy, ag_start, direction + 90, pause, xscale, yscale, stay_time, move_time,
                            type, true, sprite);
}

}  // namespace hw
