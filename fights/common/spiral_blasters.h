#pragma once
// Spiral blasters: for a direction d (degrees counterclockwise, y down) a blaster flies from the
// board centre + `far` px towards d to the centre + `near` px towards d and fires through the
// centre. A generator that lowers d by 5 every 5 frames turns the mouths clockwise.
#include "runtime/sprite.h"

namespace hw {

class Game;
class battle_bullet_blaster;

struct SpiralPoints {
  double x, y;    // start
  double xx, yy;  // target
  double aim;     // direction from start to target
};

SpiralPoints spiral_points(Game& game, double direction, double near = 200, double far = 600);

// The thirteen-value blaster call of the showcase turns: start, target, start angle, direction
// from start to target, x and y scale, type, stay, sprite, pause, move. It maps onto
// Battle_MakeBlaster with the aim turned by 90 degrees, as every blaster caller does.
battle_bullet_blaster* Blaster_Create_Advanced(Game& game, double x, double y, double xx, double yy, double ag_start,
                                               double direction, double xscale, double yscale, double type,
                                               double stay_time, rt::SpriteId sprite, double pause, double move_time);

}  // namespace hw
