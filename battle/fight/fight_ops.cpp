/*
 * Keeps one attack's damage and two countdowns in the battle's menu record and steps through the
 * pages after the aim. The page functions lower a countdown on each call and at 0 run the matching
 * end call, which checks the page again before moving on. A countdown of -1 stands still, so that
 * page lasts until something else calls its end function.
 */
#include "battle/fight/fight_ops.h"

#include "battle/battle.h"
#include "battle/menu_ops.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr double kWaitForScript = -1;

bool on_page(Game& game, int first, int last) {
  const int page = Battle_GetMenu(game);
  return battle_of(game) && page >= first && page <= last;
}

bool set_countdown(Game& game, double& countdown, double frames, int last_page) {
  // Written as a negated comparison so that NaN is refused along with values below -1.
  if (!on_page(game, MENU_PAGE::FIGHT_AIM, last_page) || !(frames >= kWaitForScript)) return false;
  countdown = frames;
  return true;
}

// A countdown of 2 drops to 1 and then to 0, and the third call ends the page. A negative value
// matches neither branch.
void run_countdown(Game& game, double& countdown, bool (*end)(Game&)) {
  if (countdown > 0)
    countdown -= 1;
  else if (countdown == 0)
    end(game);
}

}  // namespace

bool Battle_SetMenuFightDamage(Game& game, double damage) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.fight_damage = damage;
  return true;
}

double Battle_GetMenuFightDamage(Game& game) {
  battle* b = battle_of(game);
  return b ? b->menu.fight_damage : 0;
}

bool Battle_SetMenuFightAnimTime(Game& game, double frames) {
  battle* b = battle_of(game);
  return b && set_countdown(game, b->menu.fight_anim_time, frames, MENU_PAGE::FIGHT_ANIM);
}

double Battle_GetMenuFightAnimTime(Game& game) {
  battle* b = battle_of(game);
  return b ? b->menu.fight_anim_time : 0;
}

bool Battle_SetMenuFightDamageTime(Game& game, double frames) {
  battle* b = battle_of(game);
  return b && set_countdown(game, b->menu.fight_damage_time, frames, MENU_PAGE::FIGHT_DAMAGE);
}

double Battle_GetMenuFightDamageTime(Game& game) {
  battle* b = battle_of(game);
  return b ? b->menu.fight_damage_time : 0;
}

bool Battle_EndMenuFightAim(Game& game) {
  if (!on_page(game, MENU_PAGE::FIGHT_AIM, MENU_PAGE::FIGHT_AIM)) return false;
  return Battle_SetMenu(game, MENU_PAGE::FIGHT_ANIM);
}

bool Battle_EndMenuFightAnim(Game& game) {
  if (!on_page(game, MENU_PAGE::FIGHT_ANIM, MENU_PAGE::FIGHT_ANIM)) return false;
  // The page can be ended before its time has run out, so what is left of the countdown is
  // cleared.
  battle_of(game)->menu.fight_anim_time = 0;
  return Battle_SetMenu(game, MENU_PAGE::FIGHT_DAMAGE);
}

bool Battle_EndMenuFightDamage(Game& game) {
  if (!on_page(game, MENU_PAGE::FIGHT_DAMAGE, MENU_PAGE::FIGHT_DAMAGE)) return false;
  return Battle_EndMenu(game);
}

// Needs a running battle: unlike the setters and getters, the page functions use the record
// without a null test.
void fight_anim_page(Game& game) { run_countdown(game, battle_of(game)->menu.fight_anim_time, Battle_EndMenuFightAnim); }

void fight_damage_page(Game& game) {
  run_countdown(game, battle_of(game)->menu.fight_damage_time, Battle_EndMenuFightDamage);
}

}  // namespace hw
