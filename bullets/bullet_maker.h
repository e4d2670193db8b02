#pragma once
// What every bullet maker does first: the class to make (the bullet's own when none is given)
// checked to be of its kind, and the instance made.
#include "battle/battle.h"
#include "core/game.h"

namespace hw {

// The new bullet of class `object` (T's own class when rt::kNoone) at (x, y); null outside a
// battle or for a class that is not T or one of its children.
template <class T>
T* make_bullet_of(Game& game, rt::ClassId object, double x, double y) {
  const rt::ClassId base = game.classes().id_of<T>();
  const rt::ClassId cls = object == rt::kNoone ? base : object;
  if (!battle_of(game) || !game.classes().exists(cls) || !game.classes().is_a(cls, base)) return nullptr;
  return static_cast<T*>(game.create(cls, x, y));
}

}  // namespace hw
