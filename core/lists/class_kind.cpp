/*
 * Turns flag values into class ids and tests them by their root ancestor.
 */
#include "core/lists/class_kind.h"

#include <cmath>

#include "core/game.h"

namespace hw {

rt::ClassId class_of_value(const Game& game, const rt::Value& value) {
  const double* d = std::get_if<double>(&value);
  // Runs before the cast because the limit keeps the number within int range; strings, fractions,
  // NaN and infinities name no class.
  if (!d || !std::isfinite(*d) || *d != std::floor(*d) || std::fabs(*d) > 1e9) return rt::kNoone;
  auto id = static_cast<rt::ClassId>(*d);
  return game.classes().exists(id) ? id : rt::kNoone;
}

rt::ClassId Object_GetBaseParent(const Game& game, rt::ClassId cls) {
  if (!game.classes().exists(cls) || game.classes().parent_of(cls) == rt::kNone) return rt::kNone;
  return game.classes().root_of(cls);
}

bool is_class_of_kind(const Game& game, const rt::Value& value, std::string_view kind) {
  rt::ClassId cls = class_of_value(game, value);
  if (cls == rt::kNoone) return false;
  rt::ClassId base = game.classes().find(kind);
  // The direct comparison is needed because Object_GetBaseParent gives -1 for a class without a
  // parent, so the kind itself would otherwise fail.
  return base != rt::kNoone && (cls == base || Object_GetBaseParent(game, cls) == base);
}

}  // namespace hw
