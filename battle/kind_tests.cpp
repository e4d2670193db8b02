/*
 * Reduces a number that may name a live instance or a class to a class, then tests its kind.
 */
#include "battle/kind_tests.h"

#include <limits>

#include "core/game.h"
#include "core/lists/class_kind.h"

namespace hw {

rt::Instance* live_instance(Game& game, double value) {
  // Negated so that NaN fails too, since casting NaN or an out-of-range value would be undefined.
  if (!(value >= rt::kFirstInstanceId && value <= std::numeric_limits<rt::InstanceId>::max())) return nullptr;
  const auto id = static_cast<rt::InstanceId>(value);
  // A fraction is lost in the cast, so such a number names nothing.
  return id == value ? game.find(id) : nullptr;
}

bool is_of_kind(Game& game, double value, std::string_view base) {
  // Without a live instance the value stays as it is and is judged as a class.
  if (const rt::Instance* inst = live_instance(game, value)) value = inst->class_id();
  return is_class_of_kind(game, value, base);
}

bool Battle_IsTurnValid(Game& game, double value) { return is_of_kind(game, value, "battle_turn"); }
bool Battle_IsSoulValid(Game& game, double value) { return is_of_kind(game, value, "battle_soul"); }
bool Battle_IsBulletValid(Game& game, double value) { return is_of_kind(game, value, "battle_bullet"); }

}  // namespace hw
