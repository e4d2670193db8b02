/*
 * Finds and replaces the battle's soul and passes hits between bullets and the soul as user
 * events. The hit calls check the parties they need first and return false when these do not fit.
 * The attack value is kept in the battle object, and damage is that value times a multiplier.
 */
#include "battle/soul_calls.h"

#include "battle/battle.h"
#include "battle/kind_tests.h"
#include "core/game.h"
#include "core/lists/class_kind.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

constexpr double kSoulDepth = -900;

}  // namespace

rt::Instance* soul_of(Game& game) { return first_by_name(game, "battle_soul"); }

bool Battle_SetSoul(Game& game, double soul, rt::SpriteId sprite) {
  if (!battle_of(game) || !is_class_of_kind(game, soul, "battle_soul")) return false;
  double x = -100, y = -100, inv = 0;
  if (rt::Instance* old = soul_of(game)) {
    x = old->x;
    y = old->y;
    // Read before the old soul is destroyed, so a change of mode does not cut its invincibility
    // short.
    inv = old->get_number("_inv", 0);
    game.destroy(*old);
  }
  rt::Instance* made = game.create_depth(static_cast<rt::ClassId>(soul), x, y, kSoulDepth);
  made->set_field("_inv", inv);
  // The default of -1 sets neither field, leaving the new soul's picture to its class.
  if (sprite >= 0) {
    made->set_field("default_spr", static_cast<double>(sprite));
    made->sprite_index = sprite;
  }
  return true;
}

bool Battle_CallSoulEventBulletCollision(Game& game, rt::Instance& caller) {
  if (!Battle_IsBulletValid(game, caller.id())) return false;
  // A valid bullet gets true even when there is no soul to tell.
  if (rt::Instance* soul = soul_of(game)) game.user_event(*soul, 0, &caller);
  return true;
}

bool Battle_CallSoulEventHurt(Game& game) {
  if (!battle_of(game)) return false;
  if (rt::Instance* soul = soul_of(game)) game.user_event(*soul, 1);
  return true;
}

bool Battle_CallBulletEventSoulCollision(Game& game, rt::Instance& caller) {
  rt::Instance* bullet = game.other();
  // The partner may be absent or already destroyed, so both are tested before its id is used.
  if (!bullet || !bullet->exists() || !Battle_IsSoulValid(game, caller.id()) ||
      !Battle_IsBulletValid(game, bullet->id()))
    return false;
  game.user_event(*bullet, 0, &caller);
  return true;
}

double Battle_SetEnemyAtk(Game& game, double atk) {
  set_record(game, &battle::_enemy_atk, atk);
  return Battle_GetEnemyAtk(game);
}

double Battle_GetEnemyAtk(Game& game) { return get_record(game, &battle::_enemy_atk, 1.0); }

double Battle_GetDamage(Game& game, double multiplier) { return Battle_GetEnemyAtk(game) * multiplier; }

}  // namespace hw
