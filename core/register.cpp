#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_core(Game& /*game*/) {}

}  // namespace hw
