#include "core/game.h"
#include "fights/nimbra/nimbra_enemy.h"

namespace hw {

void register_nimbra(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<battle_enemy_nimbra, battle_enemy>("battle_enemy_nimbra");
}

}  // namespace hw
