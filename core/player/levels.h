#pragma once
// The level tables and levelling up. LV 20 is the highest LV: it has no next entry.
namespace hw {

class Game;

inline constexpr int kMaxLv = 20;

double Player_GetLvHpMax(double lv);
double Player_GetLvAtk(double lv);
double Player_GetLvDef(double lv);
double Player_GetLvExp(double lv);  // EXP needed to reach the LV; -1 for LV 1 and any LV without an entry

// Sets LV, HP max, ATK and DEF from the table; HP does not change.
bool Player_LvUp(Game& game, double lv);
// Levels up as far as the EXP allows; true when at least one level was gained.
bool Player_UpdateLv(Game& game);

}  // namespace hw
