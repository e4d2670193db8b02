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

bool soul_open_to_hits(Game& game) {
  const rt::Instance* soul = soul_of(game);
  return soul && soul->get_number("_inv", 0) == 0 && Battle_GetState(game) != BATTLE_STATE::END;
}

bool type_hurts(Game& game, double type) {
  if (type == BULLET_TYPE::WHITE) return true;
  if (type == BULLET_TYPE::BLUE) return direction_held(game);
  if (type == BULLET_TYPE::ORANGE) return !direction_held(game);
  return false;
}

void hurt_soul(Game& game, const battle_bullet& bullet, HurtWay way) {
  if (way == HurtWay::karma_only) {
    Player_HurtKR(game);
    return;
  }
  Battle_CallSoulEventHurt(game);
  if (game.global.kr)
    Player_HurtKR(game);
  else
    Player_Hurt(game, Battle_GetDamage(game, bullet.damage_multipy));
}

void apply_hit_rule(Game& game, battle_bullet& bullet, HurtWay way) {
  if (!soul_open_to_hits(game)) return;
  if (game.global.shielding) {
    play_sound(game, "snd_ding");
    return;
  }
  if (bullet.type == BULLET_TYPE::GREEN) {
    Player_Heal(game, 1);
    play_sound(game, "snd_item_heal");
  } else if (type_hurts(game, bullet.type)) {
    hurt_soul(game, bullet, way);
  }
}

}  // namespace hw
