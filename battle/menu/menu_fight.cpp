/*
 * Picks, registers and signals the attack objects behind FIGHT. The stored class is checked
 * against the class tree, with the knife as fallback, and events go out by base class, so any
 * attack descending from battle_menu_fight receives them.
 */
#include "battle/menu/menu_fight.h"

#include "battle/board_link.h"
#include "battle/fight/fight_effects.h"
#include "battle/fight/fight_knife.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/class_kind.h"
#include "runtime/files/files.h"

namespace hw {

namespace {
constexpr double kFightDepth = -300;
}  // namespace

void battle_menu_fight::on_create() {
  depth = kFightDepth;
  // Read once, at creation; nothing here follows a board that moves later.
  const BoardFrame board = board_frame(game_of(*this));
  x = board.x;
  y = board.y;
}

rt::FieldRef battle_menu_fight::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"base_xscale", &base_xscale}, {"base_yscale", &base_yscale}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

rt::ClassId fight_attack_class(Game& game) {
  const rt::Value stored = Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::BATTLE_MENU_FIGHT_OBJ);
  const rt::ClassId base = game.classes().id_of<battle_menu_fight>();
  const rt::ClassId cls = class_of_value(game, stored);
  // The base has to be ruled out separately, because the kind test accepts the base class itself.
  if (cls != base && is_class_of_kind(game, stored, "battle_menu_fight")) return cls;
  rt::files::log_problem("the stored FIGHT attack is no attack object: the knife attacks instead");
  return game.classes().id_of<battle_menu_fight_knife>();
}

void call_fight_event(Game& game, int event) {
  // Asked again for each attack, since the event of an earlier one may have destroyed a later one
  // in the list.
  for (rt::Instance* attack : game.all(game.classes().id_of<battle_menu_fight>()))
    if (attack->exists()) game.user_event(*attack, event);
}

void register_menu_fight(Game& game) {
  game.classes().add<battle_menu_fight, rt::Instance>("battle_menu_fight");
  game.classes().add<battle_menu_fight_knife, battle_menu_fight>("battle_menu_fight_knife");
  register_fight_effects(game);
}

}  // namespace hw
