#pragma once
namespace hw {

class Game;

// Registers the wall class, the board and its pieces, and lets typers draw into the board.
void register_board(Game& game);

}  // namespace hw
