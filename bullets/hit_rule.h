#pragma once
// The bullet's hit rule: what touching the soul does, by the bullet's type and the shield.
namespace hw {

class Game;
class battle_bullet;

// Whether a bullet of the type hurts now: white always, blue while a direction is held or pressed,
// orange while none is.
bool bullet_type_hurts(Game& game, double type);

// Nothing while the soul is invincible or the battle is over; with the shield raised only a ding;
// else a hurt (HP by the enemy attack times the bullet's multiplier, or karma in a karma fight)
// or, for a green bullet, one HP healed.
void apply_hit_rule(Game& game, battle_bullet& bullet);

}  // namespace hw
