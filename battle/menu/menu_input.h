#pragma once
// The menu's input, run by the controller's step in every frame of state 0: the keys of the
// current page, each page's handlers in the order the page reads them.
namespace hw {

class Game;

void menu_input(Game& game);

}  // namespace hw
