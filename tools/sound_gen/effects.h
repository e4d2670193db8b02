#pragma once
// The game's sound effects, each a short recipe of tones and noise.
#include <span>

#include "synth.h"

namespace gen {

struct EffectRecipe {
  const char* name;  // the asset name; the file is <name>.ogg
  double seconds;
  void (*make)(Buffer& out, Noise& noise);
};

std::span<const EffectRecipe> effect_table();

}  // namespace gen
