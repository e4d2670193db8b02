#pragma once
// The makers of the effects. Each creates its effect at depth 0 (the effect then takes its own
// depth), writes the fields it was given, a missing optional one keeping the effect's default,
// and returns the new instance.
#include <optional>

#include "core/effects/frame_effects.h"
#include "core/effects/screen_effects.h"

namespace hw {

class Game;

obj_effect_screens* Screens_Make(Game& game, double weight, double height, double s);
obj_effect_rgb* RGB_Make(Game& game, std::optional<double> range = {}, std::optional<bool> shake = {});
obj_effect_glitch* Glitch_Make(Game& game, std::optional<double> range_min = {}, std::optional<double> range_max = {});
// The blur starts easing one frame later, so these values are the ones it eases from and over.
obj_effect_blur* Blur_Make(Game& game, std::optional<double> duration = {},
                           std::optional<double> var_blur_amount = {});

}  // namespace hw
