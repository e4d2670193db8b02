#include "battle/battle.h"
#include "battle/battle_fader.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_turn.h"
#include "battle/block.h"
#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_battle(Game& game) {
  game.classes().add<battle, rt::Instance>("battle");
  game.classes().add<battle_turn, rt::Instance>("battle_turn");
  game.classes().add<battle_turn_empty, battle_turn>("battle_turn_empty");
  game.classes().add<battle_fader, rt::Instance>("battle_fader");
  game.classes().add<battle_result_flee, rt::Instance>("battle_result_flee");
  game.classes().add<block, rt::Instance>("block");
  game.add_room({.name = "room_battle", .instances = {{.class_name = "battle"}}});
}

}  // namespace hw
