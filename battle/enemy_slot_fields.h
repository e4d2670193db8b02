#pragma once
// What the menu shows for each enemy slot: name, ACT actions and their help lines, the spareable
// mark, the centre FIGHT strikes and the DEF. Every accessor needs a live enemy in the slot:
// without one a getter gives its neutral value and a setter writes nothing and gives false.
// Action rows run 0 to 7 whatever the action count.
#include <string>

namespace hw {

class Game;

std::string Battle_GetEnemyName(Game& game, double slot);
bool Battle_SetEnemyName(Game& game, double slot, const std::string& name);
int Battle_GetEnemyActionNumber(Game& game, double slot);
bool Battle_SetEnemyActionNumber(Game& game, double slot, int count);  // a negative count is refused
std::string Battle_GetEnemyActionName(Game& game, double slot, double action);
bool Battle_SetEnemyActionName(Game& game, double slot, double action, const std::string& name);
std::string Battle_GetEnemyActionInfo(Game& game, double slot, double action);
bool Battle_SetEnemyActionInfo(Game& game, double slot, double action, const std::string& info);
bool Battle_IsEnemySpareable(Game& game, double slot);
bool Battle_SetEnemySpareable(Game& game, double slot, bool spareable);
bool Battle_SetEnemyCenterPos(Game& game, double slot, double x, double y);
double Battle_GetEnemyCenterPosX(Game& game, double slot);
double Battle_GetEnemyCenterPosY(Game& game, double slot);
double Battle_GetEnemyDEF(Game& game, double slot);
bool Battle_SetEnemyDEF(Game& game, double slot, double def);

}  // namespace hw
