#pragma once
namespace hw {

class Game;

// The buttons, the target list's HP bars, the list scrollbars and the FIGHT attack objects.
void register_menu(Game& game);

}  // namespace hw
