/*
 * Turns battle events into the behaviour that a fight's FightEnemyShape describes. on_user
 * receives the events: placement runs the derived on_placed, which fills the enemy slot through
 * place; menu pages lead to the dodge and the MISS; a confirmed ACT goes to answer_act, and turn
 * preparation to choose_turn. Alongside, the bob timer advances animsin, and on_step calls
 * place_parts to set the part positions that draw_parts reads. _enemy_slot must be valid before
 * placement, because place addresses the battle's enemy data through it.
 */
#include "fights/common/fight_enemy.h"

#include "battle/battle.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_turn_choice.h"
#include "battle/fight/battle_damage.h"
#include "battle/fight/fight_ops.h"
#include "battle/menu/menu_lists.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/player/levels.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"

namespace hw {

namespace {
constexpr double kPartScale = 2;
constexpr double kMissAbove = 30;
}  // namespace

void fight_enemy::on_step() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption(in_language(game, shape().caption));
  game.global.battle = shape().fight_id;
  place_parts();
}

void fight_enemy::on_timer(int n) {
  if (n != kBobTimer) return;
  animsin += sinn;
  // Arming the timer again here keeps the bob going: with a period of 5 and sinn at 2, animsin
  // grows by 2 every 5 frames.
  timer[kBobTimer] = shape().bob_period;
}

void fight_enemy::on_user(int n) {
  Game& game = game_of(*this);
  switch (n) {
    case ENEMY_EVENT::PLACED:
      on_placed();
      if (shape().bob_period > 0 && shape().bob_from_placement) start_bob();
      return;
    case ENEMY_EVENT::MENU_START:
      if (!shape().menu_at_turn0 && Battle_GetTurnNumber(game) == 0) Battle_EndMenu(game);
      return;
    case ENEMY_EVENT::MENU_PAGE:
      // The dodge belongs to the attack animation page and the MISS to the damage page, so one
      // FIGHT can run both, each at its own page event.
      if (Battle_GetMenu(game) == MENU_PAGE::FIGHT_ANIM && dodges_now()) {
        if (shape().dodge_pose) {
          _face = 2;
          _body = 1;
        }
        dodge();
      } else if (Battle_GetMenu(game) == MENU_PAGE::FIGHT_DAMAGE && misses_now()) {
        show_miss();
      }
      return;
    case ENEMY_EVENT::CHOICE_CONFIRMED:
      // Other buttons are filtered out here, so answer_act can treat its argument as an ACT index,
      // counted from 0 in the order of EnemyPlacement::acts.
      if (Battle_GetMenuChoiceButton(game) == MENU_BUTTON::ACT) answer_act(Battle_GetMenuChoiceAction(game));
      return;
    case ENEMY_EVENT::TURN_PREPARATION_START:
      return choose_turn();
    default:
      return;
  }
}

void fight_enemy::place(const EnemyPlacement& p) {
  Game& game = game_of(*this);
  x = Battle_GetEnemyCenterPosX(game, _enemy_slot);
  y = Battle_GetEnemyCenterPosY(game, _enemy_slot);
  Battle_SetEnemySpareable(game, _enemy_slot, false);
  Battle_SetEnemyName(game, _enemy_slot, in_language(game, p.name));
  Battle_SetEnemyActionNumber(game, _enemy_slot, static_cast<int>(p.acts.size()));
  for (std::size_t a = 0; a < p.acts.size(); ++a) {
    Battle_SetEnemyActionName(game, _enemy_slot, static_cast<double>(a), in_language(game, p.acts[a].name));
    Battle_SetEnemyActionInfo(game, _enemy_slot, static_cast<double>(a), in_language(game, p.acts[a].info));
  }
  Battle_SetEnemyDEF(game, _enemy_slot, 1);
  if (p.unit_hp) _hp = _hpmax = 1;
  // The order matters: the level gives the HP maximum, and that maximum gives the full HP. Filling
  // HP first would use the previous maximum.
  Player_SetLv(game, p.level);
  Player_SetHpMax(game, Player_GetLvHpMax(p.level));
  Player_SetHp(game, Player_GetHpMax(game));
  Battle_SetMenuMercyFleeEnabled(game, false);
  // The Flee entry is disabled above in either case; `fleeable` only skips this second switch and
  // does not turn fleeing on.
  if (!p.fleeable) Battle_SetFleeable(game, false);
  game.global.shield = false;
  game.global.shield_useable = false;
  game.global.kr = p.karma;
}

void fight_enemy::draw_parts(rt::SpriteId legs, rt::SpriteId body, rt::SpriteId face) const {
  rt::Renderer& r = runtime().renderer();
  const struct {
    rt::SpriteId sprite;
    double frame, x, y;
  } parts[] = {{legs, _legs, legx, legy}, {body, _body, bodyx, bodyy}, {face, _face, headx, heady}};
  // Array order is drawing order: the body covers the legs, and the face covers the body.
  for (const auto& part : parts)
    if (part.sprite >= 0)
      r.draw_sprite_ext(part.sprite, part.frame, part.x, part.y, kPartScale, kPartScale, 0, rt::c_white, 1);
}

// Every FIGHT misses: the damage number shows MISS and no bar, and _hp stays.
void fight_enemy::show_miss() {
  Game& game = game_of(*this);
  // Stored before the number is made, because the bar target below reads the damage back through
  // Battle_GetMenuFightDamage.
  Battle_SetMenuFightDamage(game, FIGHT_DAMAGE::MISS);
  auto* miss = game.create<battle_damage>(320, y - kMissAbove);
  miss->bar_hp_max = _hpmax;
  miss->bar_hp_original = _hp;
  miss->damage = FIGHT_DAMAGE::MISS;
  miss->bar_hp_target = _hp - Battle_GetMenuFightDamage(game);
}

void fight_enemy::choose_turn() {
  Game& game = game_of(*this);
  if (Battle_GetMenuChoiceButton(game) != MENU_BUTTON::FIGHT && !shape().turn_for_every_choice)
    return back_to_menu_without_turn(game);
  // Resetting before the turn is made means a face that the new turn sets is not overwritten here.
  // _body keeps its value.
  if (shape().face_reset_for_turn) _face = 0;
  start_turn_by_name(game, shape().turn_prefix);
}

rt::FieldRef fight_enemy::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_face", &_face},
                                            {"_body", &_body},
                                            {"_legs", &_legs},
                                            {"headx", &headx},
                                            {"heady", &heady},
                                            {"bodyx", &bodyx},
                                            {"bodyy", &bodyy},
                                            {"legx", &legx},
                                            {"legy", &legy},
                                            {"animsin", &animsin},
                                            {"sinn", &sinn},
                                            {"bgm", &bgm}});
  // An empty result means no field here has that name, so the lookup goes on to battle_enemy.
  return std::holds_alternative<std::monostate>(own) ? battle_enemy::member_field(name) : own;
}

}  // namespace hw
