#pragma once
// Damage, healing and karma hits.
namespace hw {

class Game;

// Damage 0 or more lowers HP, not below 0; negative damage heals. False only for a damage that
// is not a number (NaN), which changes nothing.
bool Player_Hurt(Game& game, double damage);
// Heals through one HP animation (`hp_anim`, field `hp_offset`) that moves HP over 10 frames,
// held within 0 and HP max. While no such class is registered the heal applies at once.
void Player_Heal(Game& game, double amount);

// One karma hit by the rules of `global.mode`; any other mode does nothing.
void Player_HurtKR(Game& game);
void Player_HurtKR_Normal(Game& game);
void Player_HurtKR_Easy(Game& game);
void Player_HurtKR_Hard(Game& game);

// A damage formula offered to fights: more with high HP, less with DEF, at least 1.
double Player_CalculateDamage(Game& game, double damage);

}  // namespace hw
