#pragma once
// How the skeleton fights write their aimed attacks: points "towards r" (a distance along a
// direction in degrees, counterclockwise with y downward), a blaster given by its start and
// target points, angles and timings, and a pellet flying in from a point towards r.
namespace hw {

class Game;

struct AimPoint {
  double x = 0, y = 0;
};

// The point `distance` px from `from` in direction `degrees`.
AimPoint towards(AimPoint from, double distance, double degrees);
// Where the soul stands now; (0, 0) without one.
AimPoint soul_point(Game& game);

// `Battle_MakeBlaster`'s arguments in order: start and target point, start and target angle,
// pause, x and y scale, stay and move time; a white blaster.
struct BlasterShot {
  AimPoint from, to;
  double angle_from = 0, angle_to = 0;
  double pause = 20;
  double xscale = 1, yscale = 2;
  double stay = 20, move = 20;
};
void fire(Game& game, const BlasterShot& shot);

// A blaster that flies in from `far` px towards r of the soul to `near` px towards r and fires
// back at it (angle r - 90 throughout).
struct SoulAimedBlaster {
  double far = 640, near = 80;
  double pause = 20, stay = 20, move = 20;
};
void fire_at_soul(Game& game, const SoulAimedBlaster& shape, double r);

// A pellet that glides from `far` px towards q of the soul to `near` px towards q and then shoots
// along q + 180, at the soul, with the eased flight and the fight's pellet picture; removed at
// the room's edge.
struct SoulAimedPellet {
  double far = 320, near = 180;
  double wait = 20, move = 20, speed = 10;
  double image_turn = 90;  // the picture's angle is q plus this
};
void shoot_pellet_at_soul(Game& game, const SoulAimedPellet& shape, double q);

}  // namespace hw
