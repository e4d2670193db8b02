/*
 * Forwards a wall side held as data to the Battle_MakeBoneWall function for that side.
 */
#include "fights/common/bone_wall_sides.h"

#include "core/game.h"

#if __has_include("bullets/bone_walls.h")
#include "bullets/bone_walls.h"

namespace hw {

void make_bone_wall(Game& game, BoneWallSide side, double pause, double length, double duration) {
  switch (side) {
    case BoneWallSide::Bottom: return Battle_MakeBoneWallBottom(game, pause, length, duration);
    case BoneWallSide::Top: return Battle_MakeBoneWallTop(game, pause, length, duration);
    case BoneWallSide::Left: return Battle_MakeBoneWallLeft(game, pause, length, duration);
    case BoneWallSide::Right: return Battle_MakeBoneWallRight(game, pause, length, duration);
  }
}

}  // namespace hw
#else
namespace hw {
// Chosen at compile time when bullets/bone_walls.h is absent. It keeps the signature of the
// forwarding version, so timelines compile and link unchanged.
void make_bone_wall(Game&, BoneWallSide, double, double, double) {}
}  // namespace hw
#endif
