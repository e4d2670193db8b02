#pragma once
namespace hw {

class Game;

// The game-over screen's classes and its room, room_gameover.
void register_gameover(Game& game);

}  // namespace hw
