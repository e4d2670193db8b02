#pragma once
// The straight bone walls by side, for timelines that pick the side as data. Until the bone
// walls are part of the build, a wall row leaves its frame empty.
namespace hw {

class Game;

enum class BoneWallSide { Bottom, Top, Left, Right };

// PAUSE frames of warning, LENGTH px into the board, DURATION frames held (-1 stays).
void make_bone_wall(Game& game, BoneWallSide side, double pause, double length, double duration);

}  // namespace hw
