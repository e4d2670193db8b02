#pragma once
// The two storage boxes of ten item positions each. Positions never move between boxes.
#include "runtime/value.h"

namespace hw {

class Game;

inline constexpr int kBoxCount = 2;
inline constexpr int kBoxSize = 10;

bool Box_IsBoxSlotValid(double box);
bool Box_IsSlotValid(double position);

rt::Value Box_Get(const Game& game, double box, double position);  // -1 for a bad box or position
bool Box_Set(Game& game, double box, double position, const rt::Value& cls);
bool Box_Update(Game& game);
int Box_GetNumber(const Game& game, double box);  // 0 for a bad box
bool Box_Add(Game& game, double box, const rt::Value& cls);
bool Box_Remove(Game& game, double box, double position);

}  // namespace hw
