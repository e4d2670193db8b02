#pragma once
// The menu's statistics page: two typers whose macros hold the player's values as they are now.
#include <string>

#include "runtime/ids.h"

namespace hw {

class Game;

// Name, LV, HP, attack, defence, equipment and gold, at (216, 84).
rt::InstanceId make_statistics_left(Game& game, const std::string& prefix);
// EXP, the EXP to the next LV and, with kills, the kill count level with GOLD, at (384, 240).
rt::InstanceId make_statistics_right(Game& game, const std::string& prefix);

}  // namespace hw
