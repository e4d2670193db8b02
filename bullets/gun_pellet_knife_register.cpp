/*
 * Enters four classes under their names and parents; make_bullet_of relies on such entries to find
 * a class and check its kind.
 */
#include "bullets/gun_pellet_knife_register.h"

#include "bullets/gun_flash.h"
#include "bullets/gun_shot.h"
#include "bullets/knife.h"
#include "bullets/pellet.h"
#include "core/game.h"

namespace hw {

void register_gun_pellet_knife(Game& game) {
  game.classes().add<battle_bullet_gun, battle_bullet>("battle_bullet_gun");
  // The flash descends from the plain instance, so it is not a bullet and has no hit.
  game.classes().add<anim_gun_shoot, rt::Instance>("anim_gun_shoot");
  game.classes().add<battle_bullet_friendlypellet, battle_bullet>("battle_bullet_friendlypellet");
  game.classes().add<battle_bullet_warning_knife, battle_bullet>("battle_bullet_warning_knife");
}

}  // namespace hw
