/*
 * Reaches the movement interface by a cross-cast, which gives null both for a missing instance and
 * for one that lacks the interface.
 */
#include "core/util/validate_objects.h"

#include "core/game.h"

namespace hw {

void check(Game& game, rt::InstanceId instance, std::string_view command, double angle) {
  auto* target = dynamic_cast<ValidatedMotion*>(game.find(instance));
  if (!target) return;
  if (command == "move") target->_move();
  else if (command == "stop") target->_stop();
  else if (command == "lerp") target->_lerp(angle);
}

}  // namespace hw
