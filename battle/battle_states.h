#pragma once
// The state machine: 0 menu, 1 dialog, 2 turn preparation, 3 turn, 4 board reset, 5 end, -1 not
// started. Entering a state runs its entry at once (entries may nest: an enemy event inside one
// may enter another state before the outer entry finishes); every entry presets its successor.
namespace hw {

class Game;

// Writes the state, then runs the entry of states 0 to 4; any other number is only written.
bool Battle_SetState(Game& game, int state);
int Battle_GetState(Game& game);  // -1 outside a battle
bool Battle_SetNextState(Game& game, int state);
int Battle_GetNextState(Game& game);
// Enters the preset state, then turns the soul upright.
bool Battle_GotoNextState(Game& game);

}  // namespace hw
