#pragma once
// The player's temporary bonuses for this battle (added to the totals while it runs) and the
// rewards granted when it is won or fled.
namespace hw {

class Game;

bool Battle_SetPlayerTempAtk(Game& game, double value);
double Battle_GetPlayerTempAtk(Game& game);
bool Battle_SetPlayerTempDef(Game& game, double value);
double Battle_GetPlayerTempDef(Game& game);
bool Battle_SetPlayerTempSpd(Game& game, double value);
double Battle_GetPlayerTempSpd(Game& game);
bool Battle_SetPlayerTempInv(Game& game, double frames);
double Battle_GetPlayerTempInv(Game& game);

bool Battle_RewardExp(Game& game, double exp);  // adds to the reward
double Battle_GetRewardExp(Game& game);
bool Battle_RewardGold(Game& game, double gold);
double Battle_GetRewardGold(Game& game);

}  // namespace hw
