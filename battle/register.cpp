#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_battle(Game& /*game*/) {}

}  // namespace hw
