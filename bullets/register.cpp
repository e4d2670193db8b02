#include "bullets/battle_bullet.h"
#include "bullets/battle_platform.h"
#include "bullets/gun_pellet_knife_register.h"
#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_bullets(Game& game) {
  game.classes().add<battle_bullet, rt::Instance>("battle_bullet");
  game.classes().add<battle_bullet_shieldable, battle_bullet>("battle_bullet_shieldable");
  game.classes().add<battle_bullet_hit, battle_bullet>("battle_bullet_hit");
  game.classes().add<battle_platform, battle_bullet>("battle_platform");
  register_gun_pellet_knife(game);
}

}  // namespace hw
