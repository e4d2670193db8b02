/*
 * Places the Ravu figure in its enemy slot and recomputes its height every step from the slot's
 * centre and the box's current size. Nothing is accumulated, so the figure comes back down by
 * itself when the box shrinks.
 */
#include "fights/ravu/enemy.h"

#include "battle/battle_bg.h"
#include "battle/board_link.h"
#include "battle/enemy_slot_fields.h"
#include "core/effects/effect_makers.h"
#include "core/game.h"
#include "fights/common/medal.h"
#include "fights/ravu/ravu_look.h"

namespace hw {

namespace {

constexpr FightEnemyShape kShape{
    .fight_id = FIGHT_ID::RAVU,
    .turn_prefix = "battle_ravu_vexa_turn",
    .caption = {"Vexa", "Vexa"},
    .menu_at_turn0 = false,
};
constexpr EnemyAct kActs[] = {{}};
// Above this up half-size of the box the figure rises with its top edge.
constexpr double kRiseAbove = 72;

}  // namespace

const FightEnemyShape& battle_enemy_ravu_vexa::shape() const { return kShape; }

void battle_enemy_ravu_vexa::on_placed() {
  Game& game = game_of(*this);
  place({.acts = kActs, .level = 20, .unit_hp = false, .karma = true});
  game.audio().stop_all();
  depth = kEnemyDepth;
  sprite_index = game.sprites().find("spr_ravu");
  // Frame 1 is the one the cutscene ends on, and image speed 0 keeps it from animating.
  image_index = 1;
  image_speed = 0;
  image_xscale = image_yscale = 0.5;
  make_ravu_screen_look(game);
}

void battle_enemy_ravu_vexa::on_step() {
  fight_enemy::on_step();
  Game& game = game_of(*this);
  // With the 160 that turn 0 asks for, the figure stands 160 - 72 = 88 above the slot's centre; at
  // 72 or less it stands on it.
  const double up = board_frame(game).up;
  y = Battle_GetEnemyCenterPosY(game, _enemy_slot) - (up > kRiseAbove ? up - kRiseAbove : 0);
}

}  // namespace hw
