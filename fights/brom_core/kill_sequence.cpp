/*
 * Plays the enemy's death as a chain of timers on a helper object, from the knife stroke to the
 * end of the battle. Each handler changes the figure or the battle and, but for the last words and
 * the end, arms the next timer. The hit comes 60 frames after the start, the kneel 120 later and
 * the last words 60 after that; the dust, once its timer fires, leads to the win in 60 frames and
 * the end 280 later. The enemy must exist throughout, since each step looks it up again.
 */
#include "fights/brom_core/kill_sequence.h"

#include "battle/battle.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_ending.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/fight/battle_damage.h"
#include "battle/fight/fight_effects.h"
#include "battle/fight/fight_ops.h"
#include "battle/menu/battle_button.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/texts.h"

namespace hw {

namespace {

constexpr double kKillingBlow = 999999999;
constexpr double kWinLevel = 14;
constexpr double kDustDepth = -203;

// The steps: what each timer does and the timer it arms next, with its delay.
enum Step { kHit, kKneel, kLastWords, kDust, kWin, kEnd };

void hit(Game& game, battle_enemy_brom_core& e) {
  auto* number = game.create<battle_damage>(320, e.y - 100);
  number->bar_hp_max = kKillingBlow;
  number->bar_hp_original = kKillingBlow;
  Battle_SetMenuFightDamage(game, kKillingBlow);
  number->damage = kKillingBlow;
  // The damage is read back from the menu, so it has to be set first. When it comes back unchanged
  // the bar's target is 999999999 - 999999999 = 0.
  number->bar_hp_target = kKillingBlow - Battle_GetMenuFightDamage(game);
  e._hp = 0;
  play_sound(game, "snd_damage");
  e._body = 8;
  // 1 shows the first sweat picture; the start of the sequence uses 2 for the second.
  e.sweat = 1;
}

void kneel(Game& game, battle_enemy_brom_core& e) {
  e._body = 9;
  e.legspr = game.sprites().find("spr_brom_leg_kneel");
  e._face = 6;
}

void dissolve(Game& game, battle_enemy_brom_core& e) {
  // The enemy is hidden, not destroyed: without it on_timer returns early, and the win and the end
  // would never run.
  e.visible = false;
  auto* dust = game.create<battle_death_particle>(e.bodyx, e.bodyy);
  dust->depth = kDustDepth;
  dust->sprite = game.sprites().find("spr_brom_dust");
  dust->scale_x = dust->scale_y = 2;
  play_sound(game, "snd_vaporize");
}

// The win without its rewards: the text names EXP that is never given.
void win(Game& game) {
  Battle_SetState(game, BATTLE_STATE::END);
  Battle_SetNextState(game, BATTLE_STATE::END);
  if (auto* button = game.first<battle_button_fight>()) game.destroy(*button);
  play_sound(game, "snd_level_up");
  Player_SetLv(game, kWinLevel);
  // The level is raised first, so the maximum read here is the one for level 14.
  Player_SetHp(game, Player_GetHpMax(game));
  Battle_SetDialog(game, in_language(game, brom_core_text::kWin));
  // 240 and 30 add up to 270 frames, within the 280 after which the battle ends.
  Fader_Fade(game, 0, 1, 30, 240);
}

}  // namespace

void start_kill_sequence(Game& game) {
  auto* e = game.first<battle_enemy_brom_core>();
  // Without an enemy nothing is created and no timer is armed.
  if (!e) return;
  game.create<battle_menu_fight_anim_knife>(320, e->y + 10);
  e->sweat = 2;
  e->_face = 5;
  game.create<battle_brom_core_turn0_alarm>(0, 0)->timer[kHit] = 60;
}

void battle_brom_core_turn0_alarm::on_timer(int n) {
  Game& game = game_of(*this);
  auto* e = game.first<battle_enemy_brom_core>();
  // A missing enemy ends the chain here, as no further timer is armed.
  if (!e) return;
  switch (n) {
    case kHit:
      hit(game, *e);
      timer[kKneel] = 120;
      return;
    case kKneel:
      kneel(game, *e);
      timer[kLastWords] = 60;
      return;
    case kLastWords:
      e->_face = 7;
      // No timer is armed at this step: the chain rests during the speech until the dust timer is
      // set from outside this switch.
      say_brom(game, brom_core_text::kLastWords);
      return;
    case kDust:
      dissolve(game, *e);
      timer[kWin] = 60;
      return;
    case kWin:
      win(game);
      timer[kEnd] = 280;
      return;
    case kEnd:
      Battle_End(game);
      return;
    default:
      return;
  }
}

}  // namespace hw
