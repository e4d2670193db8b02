#include "core/game.h"
#include "fights/ravu/enemy.h"
#include "fights/ravu/ravu_vexa.h"
#include "fights/ravu/turn0.h"

namespace hw {

// The cutscene and its room, the enemy and its turn.
void register_ravu(Game& game) {
  game.classes().add<ravu_vexa, rt::Instance>("ravu_vexa");
  game.classes().add<battle_enemy_ravu_vexa, battle_enemy>("battle_enemy_ravu_vexa");
  game.classes().add<battle_ravu_vexa_turn0, battle_turn>("battle_ravu_vexa_turn0");
  add_room_ravu_vexa(game);
}

}  // namespace hw
