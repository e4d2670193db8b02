/*
 * Adds the core classes to the game's class table under their string names, then hands over to the
 * effects and the sound assets.
 */
#include "core/register.h"

#include "core/anim/shaker.h"
#include "core/demo/demo_player.h"
#include "core/demo/demo_recorder.h"
#include "core/effects/register_effects.h"
#include "core/game.h"
#include "core/music/hint_bgm.h"
#include "core/music/sound_assets.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "core/view/room_markers.h"
#include "core/world/world.h"

namespace hw {

void register_core(Game& game) {
  // The second type is the parent, which must already be registered. It is rt::Instance throughout
  // this list, so no line here relies on another for its parent.
  game.classes().add<world, rt::Instance>("world");
  game.classes().add<shaker, rt::Instance>("shaker");
  game.classes().add<hint_bgm, rt::Instance>("hint_bgm");
  game.classes().add<demo_recorder, rt::Instance>("demo_recorder");
  game.classes().add<demo_player, rt::Instance>("demo_player");
  game.classes().add<camera, rt::Instance>("camera");
  game.classes().add<fader, rt::Instance>("fader");
  game.classes().add<border, rt::Instance>("border");
  game.classes().add<hint_border, rt::Instance>("hint_border");
  game.classes().add<hint_half_size, rt::Instance>("hint_half_size");
  register_effects(game);
  register_sound_assets(game);
}

}  // namespace hw
