/*
 * Fills the game's class registry so that effects can be made from their name strings. The second
 * type given is rt::Instance even for classes that derive from it through frame_effect, which is
 * not registered itself. A new effect needs its own line here before it can be made by name.
 */
#include "core/effects/register_effects.h"

#include "core/effects/effect_space.h"
#include "core/effects/effect_water.h"
#include "core/effects/frame_effects.h"
#include "core/effects/screen_effects.h"
#include "core/effects/season_effect.h"
#include "core/game.h"

namespace hw {

void register_effects(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<obj_effect_screens, rt::Instance>("obj_effect_screens");
  classes.add<obj_effect_kaleidoscope, rt::Instance>("obj_effect_kaleidoscope");
  classes.add<obj_effect_glitch, rt::Instance>("obj_effect_glitch");
  classes.add<obj_effect_rgb, rt::Instance>("obj_effect_rgb");
  classes.add<obj_effect_gray, rt::Instance>("obj_effect_gray");
  classes.add<obj_effect_water, rt::Instance>("obj_effect_water");
  classes.add<obj_effect_blur, rt::Instance>("obj_effect_blur");
  classes.add<obj_effect_space, rt::Instance>("obj_effect_space");
  classes.add<obj_season_effect, rt::Instance>("obj_season_effect");
}

}  // namespace hw
