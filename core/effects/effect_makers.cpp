/*
 * Creates effects and then fills in their fields; make_with does this for the effects with two
 * optional fields, which it reaches through member pointers.
 */
#include "core/effects/effect_makers.h"

#include "core/game.h"

namespace hw {
namespace {

// The effect at depth 0 with the fields it was given written.
template <class T, class A, class B>
T* make_with(Game& game, A T::*first, const std::optional<A>& a, B T::*second, const std::optional<B>& b) {
  // The fields are written after create_depth returns, so whatever the effect does during creation
  // sees its defaults.
  T* effect = game.create_depth<T>(0, 0, 0);
  // Tests whether a value was given, not whether it is nonzero: RGB_Make(game, 0.0, false) writes
  // both fields, RGB_Make(game) neither.
  if (a) effect->*first = *a;
  if (b) effect->*second = *b;
  return effect;
}

}  // namespace

obj_effect_screens* Screens_Make(Game& game, double weight, double height, double s) {
  auto* e = game.create_depth<obj_effect_screens>(0, 0, 0);
  e->weight = weight;
  e->height = height;
  e->s = s;
  return e;
}

obj_effect_rgb* RGB_Make(Game& game, std::optional<double> range, std::optional<bool> shake) {
  return make_with(game, &obj_effect_rgb::range, range, &obj_effect_rgb::shake, shake);
}

obj_effect_glitch* Glitch_Make(Game& game, std::optional<double> range_min, std::optional<double> range_max) {
  return make_with(game, &obj_effect_glitch::range_min, range_min, &obj_effect_glitch::range_max, range_max);
}

obj_effect_blur* Blur_Make(Game& game, std::optional<double> duration, std::optional<double> var_blur_amount) {
  return make_with(game, &obj_effect_blur::duration, duration, &obj_effect_blur::var_blur_amount, var_blur_amount);
}

}  // namespace hw
