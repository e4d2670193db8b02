#include "overworld/gameover/register_gameover.h"

#include "core/game.h"
#include "overworld/gameover/gameover.h"
#include "overworld/gameover/gameover_shard.h"

namespace hw {

void register_gameover(Game& game) {
  game.classes().add<gameover, rt::Instance>("gameover");
  game.classes().add<gameover_shard, rt::Instance>("gameover_shard");
  // The title picture stands above the middle, where the soul comes to rest below it.
  game.add_room({.name = "room_gameover", .instances = {{.class_name = "gameover", .x = 320, .y = 140}}});
}

}  // namespace hw
