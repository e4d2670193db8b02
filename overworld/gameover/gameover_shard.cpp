/*
 * Launches one soul shard at a random angle with a random sideways, upward or downward pull, and
 * destroys it once outside the room.
 */
#include "overworld/gameover/gameover_shard.h"

#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

void gameover_shard::on_create() {
  Game& game = game_of(*this);
  sprite_index = game.sprites().find(kShardSprite);
  image_speed = 0.25;
  const double direction = game.random().real(360);
  const double pull = game.random().choose({90.0, 270.0, 180.0, 0.0});
  set_motion(direction, 6);
  // Over 100 frames this adds only 1 px a frame.
  gravity = 0.01;
  gravity_direction = pull;
}

void gameover_shard::on_step() {
  if (rt::is_outside_room(*this)) runtime().destroy(*this);
}

}  // namespace hw
