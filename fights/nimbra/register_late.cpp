/*
 * Registers the later turns, the retired ones and the credits. The room names its single instance
 * by class name, and Nimbra's credits timer finds the room by its own name.
 */
#include "fights/nimbra/register_late.h"

#include "core/game.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_end.h"
#include "fights/nimbra/retired_turns.h"

namespace hw {

void register_nimbra_late(Game& game) {
  add_nimbra_turn6(game);
  add_nimbra_turn7(game);
  add_nimbra_turn8(game);
  add_nimbra_turn9(game);
  add_nimbra_turn10(game);
  add_nimbra_turn11(game);
  add_nimbra_talk_turns(game);
  add_nimbra_retired_turns(game);
  game.classes().add<nimbra_end, rt::Instance>("nimbra_end");
  game.add_room({.name = "room_nimbra_end", .instances = {{.class_name = "nimbra_end"}}});
}

}  // namespace hw
