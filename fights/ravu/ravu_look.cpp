/*
 * Builds the lasting screen effects and the strip separately, because the cutscene starts with the
 * effects alone and adds the strip at its flash, while the battle makes both at once.
 */
#include "fights/ravu/ravu_look.h"

#include "battle/battle_bg.h"
#include "core/effects/effect_makers.h"
#include "core/game.h"

namespace hw {

namespace {
constexpr int kPurple = 8388736;
constexpr double kStripYScale = -1.5;
}  // namespace

void make_ravu_screen_effects(Game& game) {
  Blur_Make(game, -1, 0.3);
  RGB_Make(game, 1, true);
}

void make_ravu_purple_strip(Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  auto* strip = game.create<battle_bg>(0, room ? room->height : rt::kGameHeight);
  strip->image_blend = kPurple;
  strip->image_yscale = kStripYScale;
}

}  // namespace hw
