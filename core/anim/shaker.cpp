/*
 * Runs a shaker: on_step settles the target, waits out the delay, lets shake_step move the offset
 * and writes base plus offset to the named field.
 */
#include "core/anim/shaker.h"

#include "core/game.h"

namespace hw {

void shaker::split_class_target() {
  Game& game = game_of(*this);
  std::vector<rt::Instance*> instances = game.all(target);
  if (instances.empty()) return;
  target = instances.front()->id();
  for (std::size_t i = 1; i < instances.size(); ++i) {
    // The copies leave _shake_base unset, so each reads the base from its own instance. This
    // shaker keeps the first instance, and three instances end up with three shakers.
    auto* copy = game.create_depth<shaker>(0, 0, 0);
    copy->target = instances[i]->id();
    copy->var_name = var_name;
    copy->shake_distance = shake_distance;
    copy->shake_speed = shake_speed;
    copy->shake_random = shake_random;
    copy->shake_decrease = shake_decrease;
    copy->delay = delay;
  }
}

void shaker::on_step() {
  Game& game = game_of(*this);
  if (!game.exists(target) && game.classes().exists(target)) split_class_target();
  rt::Instance* inst = game.find(target);
  // Tested before the step, so the step that uses up the amplitude still writes. With distance 1,
  // decrease 1 and speed 0, an alternating shake writes base + 1, then base, and goes on the next
  // step.
  if (!inst || !inst->has_field(var_name) || shake_distance <= 0) {
    game.destroy(*this);
    return;
  }
  if (delay > 0) {
    delay -= 1;
    return;
  }
  // Read once, after the delay, so offsets never add up: base 100 with offsets 4 and -3 gives 104,
  // then 97.
  if (!_shake_base) _shake_base = inst->get_number(var_name);
  shake_step(axis(), game.random());
  inst->set_field(var_name, *_shake_base + _shake_pos);
}

rt::FieldRef shaker::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"target", &target},
                                               {"var_name", &var_name},
                                               {"shake_distance", &shake_distance},
                                               {"shake_speed", &shake_speed},
                                               {"shake_random", &shake_random},
                                               {"shake_decrease", &shake_decrease},
                                               {"delay", &delay},
                                               {"_shake_pos", &_shake_pos},
                                               {"_shake_time", &_shake_time},
                                               {"_shake_positive", &_shake_positive},
                                           });
  // An empty result means the name is not listed above, so the base class looks it up.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
