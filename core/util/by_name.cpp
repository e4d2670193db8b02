/*
 * Each function looks the class name up in the game's class registry and passes the resulting id
 * on to the game's own create, count, all, first or destroy call. An id of kNoone ends the work at
 * once, so an unregistered name gives null, false or no action.
 */
#include "core/util/by_name.h"

#include "core/game.h"

namespace hw {

rt::Instance* create_by_name(Game& game, std::string_view class_name, double depth) {
  rt::ClassId cls = game.classes().find(class_name);
  return cls == rt::kNoone ? nullptr : game.create_depth(cls, 0, 0, depth);
}

rt::Instance* create_by_name_at(Game& game, std::string_view class_name, double x, double y) {
  rt::ClassId cls = game.classes().find(class_name);
  return cls == rt::kNoone ? nullptr : game.create(cls, x, y);
}

bool exists_by_name(const Game& game, std::string_view class_name) {
  rt::ClassId cls = game.classes().find(class_name);
  // The id is tested first, so count is not asked about kNoone.
  return cls != rt::kNoone && game.count(cls) > 0;
}

void destroy_by_name(Game& game, std::string_view class_name) {
  rt::ClassId cls = game.classes().find(class_name);
  if (cls == rt::kNoone) return;
  for (rt::Instance* inst : game.all(cls)) game.destroy(*inst);
}

rt::Instance* first_by_name(Game& game, std::string_view class_name) {
  rt::ClassId cls = game.classes().find(class_name);
  return cls == rt::kNoone ? nullptr : game.first(cls);
}

}  // namespace hw
