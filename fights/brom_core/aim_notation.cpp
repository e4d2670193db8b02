/*
 * Turns polar descriptions of an attack into the plain coordinates that the blaster and pellet
 * makers take. The aimed forms read the soul's position once, place a far start point and a near
 * target point on the same ray from it, and hand both on as numbers, so a soul that moves
 * afterwards does not shift them.
 */
#include "fights/brom_core/aim_notation.h"

#include <cmath>
#include <numbers>

#include "battle/soul_calls.h"
#include "bullets/blaster.h"
#include "bullets/pellet.h"
#include "core/game.h"

namespace hw {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr double kWhite = 0;
}  // namespace

AimPoint towards(AimPoint from, double distance, double degrees) {
  // The sine is subtracted because y grows downward: 50 px at 90 degrees from (100, 100) gives
  // (100, 50).
  return {from.x + distance * std::cos(degrees * kDegToRad), from.y - distance * std::sin(degrees * kDegToRad)};
}

AimPoint soul_point(Game& game) {
  const rt::Instance* soul = soul_of(game);
  return soul ? AimPoint{soul->x, soul->y} : AimPoint{};
}

void fire(Game& game, const BlasterShot& s) {
  Battle_MakeBlaster(game, s.from.x, s.from.y, s.to.x, s.to.y, s.angle_from, s.angle_to, s.pause, s.xscale, s.yscale,
                     s.stay, s.move, kWhite);
}

void fire_at_soul(Game& game, const SoulAimedBlaster& shape, double r) {
  const AimPoint soul = soul_point(game);
  // With r = 90 the default shape starts 640 px above the soul, stops 80 px above it and keeps
  // angle 0. The x and y scale stay at BlasterShot's 1 and 2.
  fire(game, {.from = towards(soul, shape.far, r),
              .to = towards(soul, shape.near, r),
              .angle_from = r - 90,
              .angle_to = r - 90,
              .pause = shape.pause,
              .stay = shape.stay,
              .move = shape.move});
}

void shoot_pellet_at_soul(Game& game, const SoulAimedPellet& shape, double q) {
  const AimPoint soul = soul_point(game);
  const AimPoint from = towards(soul, shape.far, q), to = towards(soul, shape.near, q);
  const rt::SpriteId picture = game.sprites().find("spr_brom_pellet");
  Battle_MakeFriendlyPellet(game, from.x, from.y, to.x, to.y, kWhite, shape.wait, shape.move, shape.speed, q + 180,
                            q + shape.image_turn, true, true, game.classes().id_of<battle_bullet_friendlypellet>(),
                            picture);
}

}  // namespace hw
