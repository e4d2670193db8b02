/*
 * Creates an instance of a class at 0, 0 either to read one field or to run one event.
 */
#include "core/lists/short_lived.h"

#include "core/game.h"

namespace hw {

rt::Value read_class_field(Game& game, rt::ClassId cls, std::string_view field) {
  rt::Instance* inst = game.create(cls, 0, 0);
  // A failed create gives the same empty string as the field's fallback below.
  if (!inst) return std::string();
  rt::Value value = inst->get_field(field, std::string());
  game.destroy(*inst);
  return value;
}

void run_class_event(Game& game, rt::ClassId cls, std::string_view slot_field, double position, int event) {
  rt::Instance* inst = game.create(cls, 0, 0);
  if (!inst) return;
  // Written before the event runs, so the event can read its position.
  inst->set_field(slot_field, position);
  game.user_event(*inst, event);
}

}  // namespace hw
