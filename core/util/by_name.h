#pragma once
// Instances of classes reached by class name, for code that must not need the header of a class
// whose module is not built yet or lives in a later folder (screens, effects, touch schemes).
// A class that is not registered has no instances: the calls then do nothing.
#include <string_view>

#include "runtime/runtime.h"

namespace hw {

class Game;

// An instance at (0, 0) and `depth`; null when no such class is registered. The class's create
// event may still set its own depth.
rt::Instance* create_by_name(Game& game, std::string_view class_name, double depth);
// An instance at (x, y) with the depth its class gives itself; null when no such class is registered.
rt::Instance* create_by_name_at(Game& game, std::string_view class_name, double x, double y);
bool exists_by_name(const Game& game, std::string_view class_name);
void destroy_by_name(Game& game, std::string_view class_name);
// The first live instance of the class (or of a descendant), or null.
rt::Instance* first_by_name(Game& game, std::string_view class_name);
// Runs `fn` on every live instance of the class and its descendants, in creation order.
template <class F>
void for_each_by_name(rt::Runtime& run, std::string_view class_name, F&& fn) {
  rt::ClassId cls = run.classes().find(class_name);
  if (cls != rt::kNoone) run.for_each(cls, fn);
}

}  // namespace hw
