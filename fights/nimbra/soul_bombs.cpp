/*
 * Draws one random angle and uses it twice, to place a line bomb on a circle round the soul and to
 * turn it.
 */
#include "fights/nimbra/soul_bombs.h"

#include "core/game.h"

namespace hw {

battle_bullet_line_bomb* bomb_round_soul(Game& game, double distance, nimbra::LineBomb bomb) {
  const nimbra::Point soul = nimbra::soul_position(game);
  bomb.angle = game.random().real(360);
  const nimbra::Point at = nimbra::toward(soul.x, soul.y, distance, bomb.angle);
  return nimbra::line_bomb(game, at.x, at.y, bomb);
}

}  // namespace hw
