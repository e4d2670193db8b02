/*
 * Adds the three classes as children of `battle_bullet`; `fire` looks up the beam's id by its
 * type, so this has to run before a blaster fires.
 */
#include "bullets/beam.h"
#include "bullets/blaster.h"
#include "bullets/bomb.h"
#include "core/game.h"

namespace hw {

void register_blasters(Game& game) {
  game.classes().add<battle_bullet_blaster, battle_bullet>("battle_bullet_blaster");
  game.classes().add<battle_bullet_beam, battle_bullet>("battle_bullet_beam");
  game.classes().add<battle_bullet_line_bomb, battle_bullet>("battle_bullet_line_bomb");
}

}  // namespace hw
