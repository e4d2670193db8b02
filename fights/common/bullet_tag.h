#pragma once
// A turn's mark on the bullets of one generator, to pick them out again among all bullets of a
// class: constexpr BulletTag kCorridor{"aaaa"}; kCorridor.mark(*bone); kCorridor.for_each(...).
#include <string_view>

#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

struct BulletTag {
  std::string_view name;

  void mark(rt::Instance& bullet, double value = 1) const { bullet.set_field(name, value); }
  bool on(const rt::Instance& bullet) const { return bullet.has_field(name); }
  double value(const rt::Instance& bullet) const { return bullet.get_number(name, 0); }
  // `fn` on every live instance of the class (and its kind) that carries the tag.
  template <class F>
  void for_each(Game& game, std::string_view class_name, F&& fn) const {
    for_each_by_name(game, class_name, [&](rt::Instance& inst) {
      if (on(inst)) fn(inst);
    });
  }
};

}  // namespace hw
