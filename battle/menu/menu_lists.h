#pragma once
// The five-line lists of the ACT actions (page 6), the bag (page 7) and the item operations
// (page 8): the chosen entry in the middle row in white, two entries either side in gray. Every
// setter rebuilds its list in the board text box.
#include <string>

#include "runtime/ids.h"

namespace hw {

class Game;

// Replaces board text box 0 (box 1 with `column`) by a list whose rows lie 32 px higher than a
// board text's, typed at depth -500 so the board clips rows beyond its edges; kNoone for "".
rt::InstanceId Battle_SetDialog5Line(Game& game, const std::string& text = "", bool choice = false, bool column = false);

// No range check: the menu input keeps the action within the chosen enemy's actions.
bool Battle_SetMenuChoiceAction(Game& game, int action, bool notify = true);
int Battle_GetMenuChoiceAction(Game& game);
// False for a position not below the item count; a position without a valid item shows no list.
bool Battle_SetMenuChoiceItem(Game& game, int position, bool notify = true);
int Battle_GetMenuChoiceItem(Game& game);
// False outside 0 to 2, or while the chosen position holds no valid item.
bool Battle_SetMenuChoiceItemSecondary(Game& game, int operation, bool notify = true);
int Battle_GetMenuChoiceItemSecondary(Game& game);

}  // namespace hw
