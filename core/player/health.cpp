/*
 * Changes the player's HP and KR through the stat accessors. Plain damage is applied at once,
 * while healing is handed to an animation instance when its class is registered. Karma hits pick
 * one row from a rule table by current HP, apply its loss through Player_Hurt and then adjust KR.
 */
#include "core/player/health.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/music/sound_effects.h"

namespace hw {

namespace {

// One row of a karma rule: when HP is above `hp_above`, HP falls by `hp_loss` and KR changes by
// `kr_change`. The last row of each rule has no condition.
struct KarmaRow {
  double hp_above;
  double hp_loss;
  double kr_change;
};
// Minus infinity, so the last row matches every ordinary HP value.
constexpr double kAlways = -HUGE_VAL;

// Rows run from the highest threshold down and the first match wins. At HP 3 the first row takes 2
// and adds 1 KR; at HP 2 the second takes 1; at HP 1 only KR falls. Whole HP values thus never
// drop from 1 to 0.
constexpr std::array kNormalRule = {KarmaRow{2, 2, 1}, KarmaRow{1, 1, 0}, KarmaRow{kAlways, 0, -1}};
constexpr std::array kEasyRule = {KarmaRow{1, 1, 1}, KarmaRow{kAlways, 0, -1}};
constexpr std::array kHardRule = {KarmaRow{3, 3, 2}, KarmaRow{2, 2, 1}, KarmaRow{1, 1, 0}, KarmaRow{kAlways, 0, -2}};

template <std::size_t N>
void apply_karma_rule(Game& game, const std::array<KarmaRow, N>& rule) {
  double hp = Player_GetHp(game);
  for (const KarmaRow& row : rule) {
    if (!(hp > row.hp_above)) continue;
    if (row.hp_loss > 0) Player_Hurt(game, row.hp_loss);
    Player_SetKR(game, Player_GetKR(game) + row.kr_change);
    break;
  }
  // Stopped first so that rapid hits restart the sound instead of piling up voices.
  stop_sound(game, "snd_hurt");
  play_sound(game, "snd_hurt");
}

}  // namespace

bool Player_Hurt(Game& game, double damage) {
  if (std::isnan(damage)) return false;
  if (damage < 0) {
    Player_Heal(game, -damage);
    return true;
  }
  Player_SetHp(game, std::max(Player_GetHp(game) - damage, 0.0));
  return true;
}

void Player_Heal(Game& game, double amount) {
  rt::ClassId anim = game.classes().find("hp_anim");
  if (anim != rt::kNoone) {
    if (rt::Instance* inst = game.create(anim, 0, 0)) inst->set_field("hp_offset", amount);
    return;
  }
  double hp = Player_GetHp(game) + amount;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  Player_SetHp(game, std::clamp(hp, 0.0, std::max(0.0, Player_GetHpMax(game))));
}

void Player_HurtKR_Normal(Game& game) { apply_karma_rule(game, kNormalRule); }

void Player_HurtKR_Easy(Game& game) {
  long long roll = game.random().integer_range(1, 3);
  // This roll skips the whole hit, sound included.
  if (roll == 1) return;
  apply_karma_rule(game, kEasyRule);
}

void Player_HurtKR_Hard(Game& game) { apply_karma_rule(game, kHardRule); }

void Player_HurtKR(Game& game) {
  double mode = game.global.mode;
  if (mode == 0) Player_HurtKR_Normal(game);
  if (mode == 1) Player_HurtKR_Easy(game);
  if (mode == 2) Player_HurtKR_Hard(game);
}

double Player_CalculateDamage(Game& game, double damage) {
  double hp = Player_GetHp(game);
  // HP 45 adds ceil(2.5) = 3. With damage 5 and a DEF total of 10 the result is 5 + 3 - 2 = 6.
  if (hp >= 20) damage += std::ceil((hp - 20) / 10);
  damage -= Player_GetDefTotal(game) / 5;
  return std::max(std::round(damage), 1.0);
}

}  // namespace hw
