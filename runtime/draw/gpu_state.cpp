/*
 * Maps a blend mode to its factors; Normal, like an unknown value, gets the struct's defaults.
 */
#include "runtime/draw/gpu_state.h"

namespace rt {

BlendState blend_state_for(BlendMode mode) {
  using F = BlendFactor;
  switch (mode) {
    case BlendMode::Normal: return {};
    case BlendMode::Add: return {true, F::SrcAlpha, F::One, F::SrcAlpha, F::One};
    // Darkens the target by the source colour; the target's alpha stays as it was.
    case BlendMode::Subtract: return {true, F::Zero, F::InvSrcColour, F::Zero, F::One};
    case BlendMode::Max: return {true, F::SrcAlpha, F::InvSrcColour, F::SrcAlpha, F::InvSrcAlpha};
  }
  return {};
}

}  // namespace rt
