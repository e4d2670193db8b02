#include "fights/nimbra/register_late.h"

#include "core/game.h"
#include "fights/nimbra/nimbra_end.h"

namespace hw {

void register_nimbra_late(Game& game) {
  game.classes().add<nimbra_end, rt::Instance>("nimbra_end");
  game.add_room({.name = "room_nimbra_end", .instances = {{.class_name = "nimbra_end"}}});
}

}  // namespace hw
