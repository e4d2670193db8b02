#pragma once
// Turns: the turn counter, the running turn's time, the turn settings by number key, and the two
// operations that end turn preparation and the turn. The turn objects (battle_turn and its kind)
// receive the turn events.
#include <array>
#include <utility>

namespace hw {

class Game;

namespace TURN_EVENT {
inline constexpr int PREPARATION_START = 0;
inline constexpr int PREPARATION_END = 1;
inline constexpr int TURN_START = 2;
inline constexpr int TURN_END = 3;
}  // namespace TURN_EVENT

// The turn settings every menu entry puts back: no turn time and the resting board extents.
inline constexpr std::array<std::pair<double, double>, 5> kRestingTurnInfo{
    {{0, 0}, {3, 65}, {4, 65}, {5, 283}, {6, 283}}};

double Battle_GetTurnNumber(Game& game);
bool Battle_SetTurnNumber(Game& game, double number);
double Battle_GetTurnTime(Game& game);
bool Battle_SetTurnTime(Game& game, double frames);
bool Battle_SetTurnInfo(Game& game, double key, double value);
// The stored value, or `fallback` for a key never written.
double Battle_GetTurnInfo(Game& game, double key, double fallback = 0);
bool Battle_SetTurnPreparationAutoEnd(Game& game, bool on);
bool Battle_IsTurnPreparationAutoEnd(Game& game);
// Enemy event 9, turn event 1, then the next state; false outside turn preparation.
bool Battle_EndTurnPreparation(Game& game);
// Turn number + 1, enemy event 11, turn event 3, every bullet's user event 1, then the next
// state; false outside the turn.
bool Battle_EndTurn(Game& game);

// A turn event to every turn object, and a user event to every bullet, in creation order.
void call_turn_event(Game& game, int event);
void call_bullet_event(Game& game, int event);

}  // namespace hw
