#pragma once
// The menu operations the state machine relies on: pages, the button, target and ACT choices,
// and the end of the menu state.
namespace hw {

class Game;

// Enters a page: clears both text boxes, types the flavour text on page 0, and with `notify`
// sends enemy event 3.
bool Battle_SetMenu(Game& game, int page, bool notify = true);
int Battle_GetMenu(Game& game);  // -1 outside a battle
int Battle_GetMenuChoiceButton(Game& game);
bool Battle_SetMenuChoiceButton(Game& game, int button, bool notify = true);
// A row among the live enemies; false for any other row.
bool Battle_SetMenuChoiceEnemy(Game& game, int row, bool notify = true);
int Battle_GetMenuChoiceEnemy(Game& game);
bool Battle_SetMenuChoiceAction(Game& game, int action, bool notify = true);
int Battle_GetMenuChoiceAction(Game& game);
// Carries out the confirmed choice: page -1, enemy event 5, then the next state while an enemy is
// left (with none the win check ends the battle). The soul turns upright even outside the menu
// state, where nothing else happens and the result is false.
bool Battle_EndMenu(Game& game);

}  // namespace hw
