#pragma once
// Statistic totals: base + equipment bonus + the battle's temporary bonus while in a battle.
namespace hw {

class Game;

// True while an instance of the battle controller `battle` exists.
bool Player_IsInBattle(Game& game);

double Player_GetAtkTotal(Game& game);
double Player_GetDefTotal(Game& game);
double Player_GetSpdTotal(Game& game);
double Player_GetInvTotal(Game& game);

}  // namespace hw
