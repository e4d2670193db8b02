#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_bullets(Game& /*game*/) {}

}  // namespace hw
