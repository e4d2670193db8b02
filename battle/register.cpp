#include "battle/battle.h"
#include "battle/battle_bg.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_fader.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_turn.h"
#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_battle(Game& game) {
  game.classes().add<battle, rt::Instance>("battle");
  game.classes().add<battle_turn, rt::Instance>("battle_turn");
  game.classes().add<battle_turn_empty, battle_turn>("battle_turn_empty");
  game.classes().add<battle_fader, rt::Instance>("battle_fader");
  game.classes().add<battle_result_flee, rt::Instance>("battle_result_flee");
  game.classes().add<battle_enemy, rt::Instance>("battle_enemy");
  game.classes().add<battle_death_particle, rt::Instance>("battle_death_particle");
  game.classes().add<battle_death_particle_collision, rt::Instance>("battle_death_particle_collision");
  game.classes().add<battle_dialog_enemy, rt::Instance>("battle_dialog_enemy");
  game.classes().add<battle_bg, rt::Instance>("battle_bg");
  game.add_room({.name = "room_battle", .instances = {{.class_name = "battle"}}});
}

}  // namespace hw
