#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_frontend(Game& /*game*/) {}

}  // namespace hw
