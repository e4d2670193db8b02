#include "core/effects/effect_makers.h"

#include "core/game.h"

namespace hw {
namespace {

template <class T>
void set_given(T& field, const std::optional<T>& value) {
  if (value) field = *value;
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
  auto* e = game.create_depth<obj_effect_rgb>(0, 0, 0);
  set_given(e->range, range);
  set_given(e->shake, shake);
  return e;
}

obj_effect_glitch* Glitch_Make(Game& game, std::optional<double> range_min, std::optional<double> range_max) {
  auto* e = game.create_depth<obj_effect_glitch>(0, 0, 0);
  set_given(e->range_min, range_min);
  set_given(e->range_max, range_max);
  return e;
}

obj_effect_blur* Blur_Make(Game& game, std::optional<double> duration, std::optional<double> var_blur_amount) {
  auto* e = game.create_depth<obj_effect_blur>(0, 0, 0);
  set_given(e->duration, duration);
  set_given(e->var_blur_amount, var_blur_amount);
  return e;
}

}  // namespace hw
