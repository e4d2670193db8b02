#pragma once
// Class data and operations of items and phone contacts come from short-lived instances.
#include <string_view>

#include "runtime/ids.h"
#include "runtime/value.h"

namespace hw {

class Game;

// Creates an instance of the class, reads one named field and destroys the instance at once.
rt::Value read_class_field(Game& game, rt::ClassId cls, std::string_view field);
// Creates an instance, writes `slot_field` with the position and runs user event `event` on it;
// the instance is left to the event, which destroys it when done.
void run_class_event(Game& game, rt::ClassId cls, std::string_view slot_field, double position, int event);

}  // namespace hw
