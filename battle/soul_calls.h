#pragma once
// The soul and the hit handshake: a bullet that touches the soul calls the soul, the soul (unless
// invincible) calls the bullet back, and the bullet's hit rule hurts the soul through the soul's
// hurt event. The partner of each call is `other()` inside the event it runs.
#include "runtime/ids.h"
#include "runtime/sprite.h"

namespace rt {
class Instance;
}

namespace hw {

class Game;

rt::Instance* soul_of(Game& game);  // the soul (`battle_soul` or of its kind), or null
// Replaces the soul by one of the class at the old one's place and with its invincibility frames
// left; the first soul of a battle stands at (-100, -100) with none. False for anything but a
// soul class, keeping the soul.
bool Battle_SetSoul(Game& game, double soul, rt::SpriteId sprite = -1);
// Runs the soul's user event 0 with `caller` as partner; false unless the caller is a bullet.
bool Battle_CallSoulEventBulletCollision(Game& game, rt::Instance& caller);
bool Battle_CallSoulEventHurt(Game& game);
// Runs the partner bullet's user event 0 with the soul as partner; false unless `caller` is a
// soul and the partner of the running event a bullet.
bool Battle_CallBulletEventSoulCollision(Game& game, rt::Instance& caller);

double Battle_SetEnemyAtk(Game& game, double atk);  // the new value
double Battle_GetEnemyAtk(Game& game);
double Battle_GetDamage(Game& game, double multiplier = 1);

}  // namespace hw
