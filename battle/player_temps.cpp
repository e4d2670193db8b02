/*
 * Keeps the player's bonuses and the pending rewards as fields of the battle record, reached
 * through set_record and get_record with a member pointer. The bonus setters replace the old
 * value, while the reward functions add to it. Each getter passes 0.0 as its default.
 */
#include "battle/player_temps.h"

#include "battle/battle.h"

namespace hw {

bool Battle_SetPlayerTempAtk(Game& game, double value) { return set_record(game, &battle::_player_temp_atk, value); }
double Battle_GetPlayerTempAtk(Game& game) { return get_record(game, &battle::_player_temp_atk, 0.0); }
bool Battle_SetPlayerTempDef(Game& game, double value) { return set_record(game, &battle::_player_temp_def, value); }
double Battle_GetPlayerTempDef(Game& game) { return get_record(game, &battle::_player_temp_def, 0.0); }
bool Battle_SetPlayerTempSpd(Game& game, double value) { return set_record(game, &battle::_player_temp_spd, value); }
double Battle_GetPlayerTempSpd(Game& game) { return get_record(game, &battle::_player_temp_spd, 0.0); }
bool Battle_SetPlayerTempInv(Game& game, double frames) { return set_record(game, &battle::_player_temp_inv, frames); }
double Battle_GetPlayerTempInv(Game& game) { return get_record(game, &battle::_player_temp_inv, 0.0); }

// Reads the total and writes back the sum: 10 and then 5 raise it by 15. There is no lower limit,
// so a negative amount reduces it.
bool Battle_RewardExp(Game& game, double exp) {
  return set_record(game, &battle::_reward_exp, Battle_GetRewardExp(game) + exp);
}
double Battle_GetRewardExp(Game& game) { return get_record(game, &battle::_reward_exp, 0.0); }
bool Battle_RewardGold(Game& game, double gold) {
  return set_record(game, &battle::_reward_gold, Battle_GetRewardGold(game) + gold);
}
double Battle_GetRewardGold(Game& game) { return get_record(game, &battle::_reward_gold, 0.0); }

}  // namespace hw
