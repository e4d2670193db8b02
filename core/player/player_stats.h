/*
 * Gives each player statistic a typed getter and setter over one numbered flag. The inline pairs
 * differ only in their slot constant and pass through `player_stat` and `set_player_stat`. Setters
 * touch one slot and update nothing that depends on it, so rules that tie statistics together
 * belong to the callers, such as the levelling and health code.
 */
#pragma once
// The player's statistics, each one static flag slot. Getters give 0 for an absent slot;
// setters store the value as it is, with no clamping, and return true.
#include <string>

#include "core/flags/flag_constants.h"
#include "runtime/value.h"

namespace hw {

class Game;

// The slot is a FLAG_STATIC constant. The phone list lives in the same static flags, so a wrong
// number could overwrite other data.
double player_stat(const Game& game, int slot);
bool set_player_stat(Game& game, int slot, double value);

std::string Player_GetName(const Game& game);
bool Player_SetName(Game& game, const std::string& name);

inline double Player_GetLv(const Game& g) { return player_stat(g, FLAG_STATIC::LV); }
// Changes the LV alone; Player_LvUp also brings HP max, ATK and DEF into line.
inline bool Player_SetLv(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::LV, v); }
inline double Player_GetHpMax(const Game& g) { return player_stat(g, FLAG_STATIC::HP_MAX); }
// Lowering this does not pull current HP down with it.
inline bool Player_SetHpMax(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::HP_MAX, v); }
inline double Player_GetHp(const Game& g) { return player_stat(g, FLAG_STATIC::HP); }
// Bypasses the floor at 0 that Player_Hurt keeps, so callers must hold the range themselves.
inline bool Player_SetHp(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::HP, v); }
inline double Player_GetExp(const Game& g) { return player_stat(g, FLAG_STATIC::EXP); }
// New EXP gives no level until Player_UpdateLv runs.
inline bool Player_SetExp(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::EXP, v); }
inline double Player_GetAtk(const Game& g) { return player_stat(g, FLAG_STATIC::ATK); }
// Levelling up replaces this with the table value, so a bonus added here would be lost at the next
// LV.
inline bool Player_SetAtk(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::ATK, v); }
inline double Player_GetAtkItem(const Game& g) { return player_stat(g, FLAG_STATIC::ATK_ITEM); }
// Held apart from the base ATK, so levelling up leaves it alone.
inline bool Player_SetAtkItem(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::ATK_ITEM, v); }
inline double Player_GetDef(const Game& g) { return player_stat(g, FLAG_STATIC::DEF); }
inline bool Player_SetDef(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::DEF, v); }
inline double Player_GetDefItem(const Game& g) { return player_stat(g, FLAG_STATIC::DEF_ITEM); }
// Separate from the base DEF for the same reason as the ATK pair.
inline bool Player_SetDefItem(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::DEF_ITEM, v); }
inline double Player_GetSpd(const Game& g) { return player_stat(g, FLAG_STATIC::SPD); }
inline bool Player_SetSpd(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::SPD, v); }
inline double Player_GetSpdItem(const Game& g) { return player_stat(g, FLAG_STATIC::SPD_ITEM); }
inline bool Player_SetSpdItem(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::SPD_ITEM, v); }
inline double Player_GetInv(const Game& g) { return player_stat(g, FLAG_STATIC::INV); }
inline bool Player_SetInv(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::INV, v); }
inline double Player_GetInvItem(const Game& g) { return player_stat(g, FLAG_STATIC::INV_ITEM); }
inline bool Player_SetInvItem(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::INV_ITEM, v); }
inline double Player_GetGold(const Game& g) { return player_stat(g, FLAG_STATIC::GOLD); }
inline bool Player_SetGold(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::GOLD, v); }
inline double Player_GetKills(const Game& g) { return player_stat(g, FLAG_STATIC::KILLS); }
inline bool Player_SetKills(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::KILLS, v); }
inline double Player_GetPlot(const Game& g) { return player_stat(g, FLAG_STATIC::PLOT); }
inline bool Player_SetPlot(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::PLOT, v); }
inline double Player_GetKR(const Game& g) { return player_stat(g, FLAG_STATIC::KR); }
// A karma hit reads KR, adds its row's change and stores the sum here.
inline bool Player_SetKR(Game& g, double v) { return set_player_stat(g, FLAG_STATIC::KR, v); }

// The side chosen in the last text choice (a temporary flag).
double Player_GetTextTyperChoice(const Game& game);
bool Player_SetTextTyperChoice(Game& game, double choice);

}  // namespace hw
