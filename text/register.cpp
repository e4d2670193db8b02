#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_text(Game& /*game*/) {}

}  // namespace hw
