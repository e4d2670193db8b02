/*
 * Registers nothing itself but passes the game on to the boxes, round bones and cube in turn.
 */
#include "bullets/bone_boxes.h"
#include "bullets/bone_cube.h"
#include "bullets/bone_walls_register.h"
#include "bullets/round_bone.h"
#include "core/game.h"

namespace hw {

void register_bone_walls(Game& game) {
  register_bone_boxes(game);
  register_round_bones(game);
  register_bone_cube(game);
}

}  // namespace hw
