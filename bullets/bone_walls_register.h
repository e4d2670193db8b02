#pragma once
namespace hw {

class Game;

// The warning markers, the rotating ring and its rays, and the cube.
void register_bone_walls(Game& game);

}  // namespace hw
