/*
 * Looks a class name up and checks the id against the registry first, so an unknown name gives
 * null instead of reaching first or create.
 */
#include "core/view/named_instance.h"

#include "core/game.h"

namespace hw {

rt::Instance* first_instance_named(Game& game, std::string_view class_name) {
  const rt::ClassId cls = game.classes().find(class_name);
  return game.classes().exists(cls) ? game.first(cls) : nullptr;
}

rt::Instance* create_named(Game& game, std::string_view class_name) {
  const rt::ClassId cls = game.classes().find(class_name);
  return game.classes().exists(cls) ? game.create(cls, 0, 0) : nullptr;
}

}  // namespace hw
