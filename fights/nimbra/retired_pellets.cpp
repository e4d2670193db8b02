/*
 * Builds the fight's ordinary pellet first, then overrides its sprite, scale and, on request,
 * depth; the motion settings pass through unchanged.
 */
#include "fights/nimbra/retired_pellets.h"

#include "bullets/pellet.h"
#include "core/game.h"

namespace hw {

battle_bullet_friendlypellet* retired_pellet(Game& game, PelletLook look, double x, double y, double target_x,
                                             double target_y, const nimbra::Pellet& pellet, PelletSize size) {
  battle_bullet_friendlypellet* p = nimbra::pellet(game, x, y, target_x, target_y, pellet);
  if (!p) return nullptr;
  p->sprite_index = game.sprites().find(look == PelletLook::second ? "spr_pellet_nimbra2" : "spr_pellet_nimbra3");
  p->image_xscale = p->image_yscale = size.scale;
  // Without in_board the pellet keeps the depth it was made with.
  if (size.in_board) p->depth = -500;
  return p;
}

}  // namespace hw
