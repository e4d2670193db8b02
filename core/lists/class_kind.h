#pragma once
// Kind tests of classes held in flag slots: a class counts as a K when it is K itself or its
// root ancestor is K. Slots hold class ids as numbers; anything else names no class.
#include <string_view>

#include "runtime/ids.h"
#include "runtime/value.h"

namespace hw {

class Game;

// The class id a value names, or kNoone when it names no registered class.
rt::ClassId class_of_value(const Game& game, const rt::Value& value);
// The root ancestor of a class; -1 when the class does not exist or has no parent.
rt::ClassId Object_GetBaseParent(const Game& game, rt::ClassId cls);
bool is_class_of_kind(const Game& game, const rt::Value& value, std::string_view kind);

}  // namespace hw
