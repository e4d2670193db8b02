#pragma once
namespace hw {

class Game;

// The soul base, every mode, their effects, the yellow shot and the green shields.
void register_souls(Game& game);

}  // namespace hw
