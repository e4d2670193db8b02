#pragma once
namespace hw {

class Game;

// The title menu's class and its room.
void register_title(Game& game);

}  // namespace hw
