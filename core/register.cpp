#include "core/register.h"

#include "core/anim/shaker.h"
#include "core/game.h"

namespace hw {

void register_core(Game& game) { game.classes().add<shaker, rt::Instance>("shaker"); }

}  // namespace hw
