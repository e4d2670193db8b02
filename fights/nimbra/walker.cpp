/*
 * Moves and draws a small walking figure for the turns that derive from it. place_walker sets the
 * starting position, taking height and depth from the enemy when she exists, so it comes before
 * any walk. Each walk eases _x from wherever it is now, and on_draw shows the result while
 * walker_drawn is set.
 */
#include "fights/nimbra/walker.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "runtime/draw/colour.h"

namespace hw {

namespace {
constexpr int kWalkFrames = 60;
constexpr double kWalkerScale = 0.5;
}  // namespace

void nimbra_walker_turn::place_walker() {
  const battle_enemy_nimbra* her = nimbra::enemy(game_of(*this));
  _x = 320;
  _y = her ? her->y : 0;
  depth = (her ? her->depth : 0) + 1;
}

void nimbra_walker_turn::walk_to(double x) {
  Anim_Create(game_of(*this), id(), "_x", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, _x, x - _x, kWalkFrames);
}

void nimbra_walker_turn::walk_home() {
  const battle_enemy_nimbra* her = nimbra::enemy(game_of(*this));
  walk_to(her ? her->x : 320);
}

void nimbra_walker_turn::on_draw() {
  if (!walker_drawn) return;
  rt::Runtime& run = runtime();
  run.renderer().draw_sprite_ext(run.sprites().find("spr_nimbra_walker"), 0, _x, _y, kWalkerScale, kWalkerScale, 0,
                                 rt::c_white, 1);
}

// The walk's tween names its target "_x", and this lookup is what exposes that field by name;
// other names go to the base class.
rt::FieldRef nimbra_walker_turn::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_x", &_x}, {"_y", &_y}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw
