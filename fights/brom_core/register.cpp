/*
 * Registers the fight's classes under their string names, each with its parent class, and adds the
 * ending room.
 */
#include "battle/battle_turn.h"
#include "core/game.h"
#include "fights/brom_core/credits.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/kill_sequence.h"
#include "fights/brom_core/turn.h"

namespace hw {

void register_brom_core(Game& game) {
  auto& classes = game.classes();
  classes.add<battle_enemy_brom_core, battle_enemy>("battle_enemy_brom_core");
  classes.add<battle_brom_core_turn0, battle_turn>("battle_brom_core_turn0");
  // The last words' alarm command and the turn's on_clean_up both use this exact name.
  classes.add<battle_brom_core_turn0_alarm, rt::Instance>("battle_brom_core_turn0_alarm");
  classes.add<brom_core_end, rt::Instance>("brom_core_end");
  add_room_core_brom_end(game);
}

}  // namespace hw
