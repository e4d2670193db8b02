/*
 * Adds the soul classes to the game's class table under the string names that lookups use, the
 * base `battle_soul` first, then each family through its own register function.
 */
#include "battle/soul/register_souls.h"

#include "battle/soul/battle_soul.h"
#include "battle/soul/colour_souls.h"
#include "battle/soul/gravity_souls.h"
#include "battle/soul/green_souls.h"
#include "battle/soul/soul_effects.h"
#include "battle/soul/yellow_aim.h"
#include "core/game.h"

namespace hw {

void register_souls(Game& game) {
  game.classes().add<battle_soul, rt::Instance>("battle_soul");
  register_colour_souls(game);
  register_green_souls(game);
  register_gravity_souls(game);
  register_soul_effects(game);
  game.classes().add<battle_soul_yellow_bullet, rt::Instance>("battle_soul_yellow_bullet");
}

}  // namespace hw
