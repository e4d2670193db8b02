#pragma once
// The three enemy slots: each pairs a live enemy instance with what the menu shows for it. An
// enemy is live while `Battle_GetEnemy` gives its instance; a destroyed enemy's slot counts as
// empty while its stored data stays until the slot is filled again.
#include <array>
#include <string>

#include "runtime/ids.h"

namespace hw {

class Game;

inline constexpr int kEnemySlotCount = 3;
inline constexpr int kEnemyActionCount = 8;

struct EnemySlot {
  rt::ClassId object = -1;  // the encounter's class for the slot, placed at room start
  rt::InstanceId enemy = rt::kNoone;
  std::string name;
  bool spareable = false;
  int action_number = 0;
  std::array<std::string, kEnemyActionCount> action_name{};
  std::array<std::string, kEnemyActionCount> action_info{};
  double center_x = 0, center_y = 0;
  double def = 0;
};

bool Battle_IsEnemySlotValid(double slot);
// An enemy class (`battle_enemy` or of its kind), or a live instance of one.
bool Battle_IsEnemyValid(Game& game, double enemy);
rt::InstanceId Battle_GetEnemy(Game& game, double slot);  // kNoone unless the slot is live
int Battle_GetEnemyNumber(Game& game);
// Places a class (made at (160 * (slot + 1), 240)) or a live instance (taken out of any slot it
// holds) in the slot and raises event 0 on it alone.
bool Battle_SetEnemy(Game& game, double enemy, double slot);
// Empties the slot; its instance stays but no longer belongs to a slot.
bool Battle_RemoveEnemy(Game& game, double slot);
// Raises an enemy event on one slot, or with slot -1 on every live enemy in slot order, each
// fetched when its turn comes, so an event that removes a later enemy skips it.
bool Battle_CallEnemyEvent(Game& game, int event, double slot = -1);

}  // namespace hw
