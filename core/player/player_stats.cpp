/*
 * Reads and writes player data in the flag store: statistics and the name as static flags, the
 * text choice as a temporary one. No copy is kept here, so a flag changed elsewhere shows at the
 * next read.
 */
#include "core/player/player_stats.h"

#include "core/flags/flag_store.h"

namespace hw {

double player_stat(const Game& game, int slot) { return Flag_GetNumber(game, FLAG_TYPE::STATIC, slot, 0); }
bool set_player_stat(Game& game, int slot, double value) { return Flag_Set(game, FLAG_TYPE::STATIC, slot, value); }

std::string Player_GetName(const Game& game) {
  // Converted for display, so a stored value that is not text still yields a string.
  return rt::to_display_string(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME, std::string()));
}

bool Player_SetName(Game& game, const std::string& name) {
  return Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME, name);
}

double Player_GetTextTyperChoice(const Game& game) {
  return Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE, 0);
}
bool Player_SetTextTyperChoice(Game& game, double choice) {
  return Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE, choice);
}

}  // namespace hw
