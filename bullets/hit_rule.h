#pragma once
// The bullet's hit rule: what touching the soul does, by the bullet's type and the shield.
namespace hw {

class Game;
class battle_bullet;

// How a hurt lands: through the soul's hurt event and then karma or HP, or as a bare karma hit
// with no flash and no invincibility (the draining wave).
enum class HurtWay { soul_and_damage, karma_only };

// Nothing while the soul is invincible or the battle is over; with the shield raised only a ding;
// else a hurt or, for a green bullet, one HP healed.
void apply_hit_rule(Game& game, battle_bullet& bullet, HurtWay way = HurtWay::soul_and_damage);

// The pieces the bone rules reuse.
bool soul_open_to_hits(Game& game);  // a soul whose `_inv` is exactly 0, in a battle not yet over
bool type_hurts(Game& game, double type);
void hurt_soul(Game& game, const battle_bullet& bullet, HurtWay way = HurtWay::soul_and_damage);

}  // namespace hw
