#pragma once
// Instances of classes that other folders define, reached by class name, so this folder needs
// none of their headers (the world controller, the settings screen, the blur effect).
#include <string_view>

#include "runtime/instance.h"

namespace hw {

class Game;

// The first live instance of the class of that name (or of a descendant); null when the class is
// not registered or has no instance.
rt::Instance* first_instance_named(Game& game, std::string_view class_name);

// Makes an instance of the class of that name at (0, 0); null when no such class is registered.
rt::Instance* create_named(Game& game, std::string_view class_name);

}  // namespace hw
