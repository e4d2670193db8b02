#pragma once
// `check`: runs a named movement operation on an instance that offers them. No class of the game
// offers them yet; a class that wants to derives from ValidatedMotion.
#include <string_view>

#include "runtime/ids.h"

namespace hw {

class Game;

struct ValidatedMotion {
  virtual ~ValidatedMotion() = default;
  virtual void _move() = 0;
  virtual void _stop() = 0;
  virtual void _lerp(double angle) = 0;
};

// "move", "stop" or "lerp" (with the angle) on the instance when it exists and offers them;
// anything else does nothing.
void check(Game& game, rt::InstanceId instance, std::string_view command, double angle = -1);

}  // namespace hw
