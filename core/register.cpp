#include "core/register.h"

#include "core/anim/shaker.h"
#include "core/game.h"
#include "core/music/hint_bgm.h"
#include "core/music/sound_assets.h"

namespace hw {

void register_core(Game& game) {
  game.classes().add<shaker, rt::Instance>("shaker");
  game.classes().add<hint_bgm, rt::Instance>("hint_bgm");
  register_sound_assets(game);
}

}  // namespace hw
