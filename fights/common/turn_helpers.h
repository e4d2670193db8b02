#pragma once
// Small moves every fight's turns make.
#include "runtime/ids.h"

namespace hw {

class Game;

// The soul back to the plain red one.
void red_soul(Game& game);
// Destroys the instance if it still lives.
void destroy_instance(Game& game, rt::InstanceId id);

}  // namespace hw
