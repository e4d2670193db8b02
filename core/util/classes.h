#pragma once
#include "runtime/class_registry.h"

namespace hw {

// The root ancestor of a class; -1 when the class does not exist or has no parent.
rt::ClassId Object_GetBaseParent(const rt::ClassRegistry& classes, rt::ClassId cls);

// A class is of kind `kind` when it is that class or its root ancestor is.
bool is_of_kind(const rt::ClassRegistry& classes, rt::ClassId cls, rt::ClassId kind);

}  // namespace hw
