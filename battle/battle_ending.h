#pragma once
// How a battle ends: the win (no live enemy left), the flee, and the way back to the room the
// battle was entered from.
namespace hw {

class Game;

// At the end of every step: with no live enemy left, outside state 5, the battle is won. The
// running turn is closed (its bullets removed, the turn object ended) so nothing hurts the player
// during the win text.
void check_for_win(Game& game);
// The successful flee from the menu: state 5, the fleeing figure, and the flee text, which stays
// until the figure has left and clears it.
bool Battle_Flee(Game& game);
// Deletes the retry checkpoint and fades back to the stored return room (room_lobby when the
// stored one is missing or unknown).
bool Battle_End(Game& game);

}  // namespace hw
