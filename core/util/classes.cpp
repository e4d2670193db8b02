/*
 * Compares a class with itself and with its root, so an ancestor in the middle of the chain does
 * not count as its kind.
 */
#include "core/util/classes.h"

namespace hw {

rt::ClassId Object_GetBaseParent(const rt::ClassRegistry& classes, rt::ClassId cls) {
  // A root class gives kNone here, not itself.
  if (!classes.exists(cls) || classes.parent_of(cls) == rt::kNone) return rt::kNone;
  return classes.root_of(cls);
}

bool is_of_kind(const rt::ClassRegistry& classes, rt::ClassId cls, rt::ClassId kind) {
  return classes.exists(cls) && (cls == kind || Object_GetBaseParent(classes, cls) == kind);
}

}  // namespace hw
