/*
 * Decides what a touch does to the soul, testing in a fixed order: first whether the soul can be
 * affected at all, then the shield, then the bullet's type. The blue and orange types depend on
 * the direction inputs at the moment of the call.
 */
#include "bullets/hit_rule.h"

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "bullets/battle_bullet.h"
#include "core/game.h"
#include "core/input/input_codes.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"

namespace hw {

namespace {

bool direction_held(Game& game) {
  for (int input : {INPUT::UP, INPUT::DOWN, INPUT::LEFT, INPUT::RIGHT})
    if (Input_IsHeld(game, input) || Input_IsPressed(game, input)) return true;
  return false;
}

}  // namespace

// Types not listed, green among them, do not hurt.
bool bullet_type_hurts(Game& game, double type) {
  if (type == BULLET_TYPE::WHITE) return true;
  if (type == BULLET_TYPE::BLUE) return direction_held(game);
  if (type == BULLET_TYPE::ORANGE) return !direction_held(game);
  return false;
}

namespace {

void hurt(Game& game, const battle_bullet& bullet) {
  Battle_CallSoulEventHurt(game);
  // In a karma fight the bullet's damage multiplier plays no part.
  if (game.global.kr)
    Player_HurtKR(game);
  else
    Player_Hurt(game, Battle_GetDamage(game, bullet.damage_multipy));
}

}  // namespace

void apply_hit_rule(Game& game, battle_bullet& bullet) {
  const rt::Instance* soul = soul_of(game);
  if (!soul || soul->get_number("_inv", 0) != 0 || Battle_GetState(game) == BATTLE_STATE::END) return;
  // Tested before the type, so a raised shield also blocks a green bullet's healing.
  if (game.global.shielding) {
    play_sound(game, "snd_ding");
    return;
  }
  if (bullet.type == BULLET_TYPE::GREEN) {
    Player_Heal(game, 1);
    play_sound(game, "snd_item_heal");
  } else if (bullet_type_hurts(game, bullet.type)) {
    hurt(game, bullet);
  }
}

}  // namespace hw
