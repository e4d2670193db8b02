#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_fights(Game& /*game*/) {}

}  // namespace hw
