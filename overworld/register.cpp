#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_overworld(Game& /*game*/) {}

}  // namespace hw
