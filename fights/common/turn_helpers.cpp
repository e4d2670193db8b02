/*
 * Finds the red soul's class by name and an instance by id; an id that no longer resolves is
 * ignored.
 */
#include "fights/common/turn_helpers.h"

#include "battle/soul_calls.h"
#include "core/game.h"

namespace hw {

void red_soul(Game& game) { Battle_SetSoul(game, game.classes().find("battle_soul_red")); }

void destroy_instance(Game& game, rt::InstanceId id) {
  if (rt::Instance* inst = game.find(id)) game.destroy(*inst);
}

}  // namespace hw
