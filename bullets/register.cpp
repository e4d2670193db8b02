/*
 * Fills the class registry with the bullet classes, each under the name that scripts and lookups
 * use and with its parent, then stores the class ids that bullets need during play. Three further
 * register functions add the remaining groups at the end.
 */
#include "bullets/battle_bullet.h"
#include "bullets/battle_bullet_bone.h"
#include "bullets/battle_platform.h"
#include "bullets/blaster.h"
#include "bullets/small_bullets.h"
#include "bullets/gun_pellet_knife_register.h"
#include "bullets/bone_walls_register.h"
#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_bullets(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  // The root of the others, so it comes first; below, too, a parent is added before its children,
  // as with battle_bullet_hit and battle_bullet_bone_hit.
  classes.add<battle_bullet, rt::Instance>("battle_bullet");
  classes.add<battle_bullet_shieldable, battle_bullet>("battle_bullet_shieldable");
  classes.add<battle_bullet_hit, battle_bullet>("battle_bullet_hit");
  classes.add<battle_platform, battle_bullet>("battle_platform");
  classes.add<battle_bullet_wave, battle_bullet>("battle_bullet_wave");
  classes.add<battle_bullet_wave_nimbra, battle_bullet_wave>("battle_bullet_wave_nimbra");
  classes.add<battle_bullet_jn, battle_bullet>("battle_bullet_jn");
  classes.add<battle_bullet_jn1, battle_bullet>("battle_bullet_jn1");
  classes.add<battle_bullet_bone, battle_bullet>("battle_bullet_bone");
  classes.add<battle_bullet_bone_hit, battle_bullet_hit>("battle_bullet_bone_hit");
  classes.add<battle_bullet_bone_shieldable, battle_bullet_shieldable>("battle_bullet_bone_shieldable");
  // Looked up once here, so that a touch test such as the one in battle_bone_rd reads the id from
  // the game state and does no name search each frame.
  game.state<BulletClasses>() = {.soul = classes.find("battle_soul"), .yellow_shot = classes.find("battle_soul_yellow_bullet")};
  register_blasters(game);
  register_gun_pellet_knife(game);
  register_bone_walls(game);
}

}  // namespace hw
