/*
 * Enters the enemy and turns 0 to 5 in the game's class registry under string names, each with its
 * base class, then passes turn 4's class on for the gunman figure.
 */
#include "bullets/gun_flash.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/nimbra_turns.h"

namespace hw {

void register_nimbra(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<battle_enemy_nimbra, battle_enemy>("battle_enemy_nimbra");
  classes.add<battle_nimbra_turn0, battle_turn>("battle_nimbra_turn0");
  classes.add<battle_nimbra_turn1, battle_turn>("battle_nimbra_turn1");
  classes.add<battle_nimbra_turn2, battle_turn>("battle_nimbra_turn2");
  classes.add<battle_nimbra_turn3, battle_turn>("battle_nimbra_turn3");
  classes.add<battle_nimbra_turn4, battle_turn>("battle_nimbra_turn4");
  classes.add<battle_nimbra_turn5, battle_turn>("battle_nimbra_turn5");
  // The class is looked up by name, so turn 4 must already be registered here.
  Gun_AddGunmanFigure(game, classes.find("battle_nimbra_turn4"));
}

}  // namespace hw
