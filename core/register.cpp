#include "core/register.h"

#include "core/anim/shaker.h"
#include "core/demo/demo_player.h"
#include "core/demo/demo_recorder.h"
#include "core/game.h"
#include "core/music/hint_bgm.h"
#include "core/music/sound_assets.h"
#include "core/world/world.h"

namespace hw {

void register_core(Game& game) {
  game.classes().add<world, rt::Instance>("world");
  game.classes().add<shaker, rt::Instance>("shaker");
  game.classes().add<hint_bgm, rt::Instance>("hint_bgm");
  game.classes().add<demo_recorder, rt::Instance>("demo_recorder");
  game.classes().add<demo_player, rt::Instance>("demo_player");
  register_sound_assets(game);
}

}  // namespace hw
