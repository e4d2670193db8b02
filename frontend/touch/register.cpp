/*
 * Adds the touch classes to the game's class list by name, each with rt::Instance as its parent,
 * so they must be registered before anything creates them by those strings.
 */
#include "frontend/touch/register.h"

#include "core/game.h"
#include "frontend/touch/mobile_control.h"
#include "frontend/touch/obj_left_analog.h"
#include "frontend/touch/obj_touch_buttons.h"

namespace hw {

void register_touch(Game& game) {
  game.classes().add<obj_left_analog, rt::Instance>("obj_left_analog");
  game.classes().add<obj_touch_buttons, rt::Instance>("obj_touch_buttons");
  game.classes().add<mobile_control, rt::Instance>("mobile_control");
}

}  // namespace hw
