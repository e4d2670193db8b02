// The fight's walls and rings: the bone wall and ring makers with this fight's caps.
#include "bullets/bone_rings.h"
#include "bullets/bone_walls.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"

namespace hw::nimbra {

// There is no default branch: a value outside the four sides makes no wall. `pause` comes before
// `length` here.
void wall(Game& game, Side side, double pause, double length, double duration, Cap cap) {
  const rt::SpriteId end = cap_sprite(game, cap);
  switch (side) {
    case Side::bottom: return Battle_MakeBoneWallBottom(game, pause, length, duration, 0, rt::kNoone, -1, end);
    case Side::top: return Battle_MakeBoneWallTop(game, pause, length, duration, 0, rt::kNoone, -1, end);
    case Side::left: return Battle_MakeBoneWallLeft(game, pause, length, duration, 0, rt::kNoone, -1, end);
    case Side::right: return Battle_MakeBoneWallRight(game, pause, length, duration, 0, rt::kNoone, -1, end);
  }
}

// The order differs from wall(): `length` precedes `pause`, and since all are doubles, a swap
// compiles unnoticed. A step of 30 gives 360 / 30 = 12 bones.
void ring(Game& game, double step, double gap, double length, double pause, double duration, Cap cap) {
  Battle_MakeBoneWallRound(game, step, gap, length, 0, pause, duration, rt::kNoone, -1, cap_sprite(game, cap));
}

}  // namespace hw::nimbra
