#pragma once
// The curve kinds and ease modes of the tween engine. Values are not validated anywhere: a kind
// outside the list, or an ease outside it for any kind but LINEAR, gives a curve that stays at 0.
namespace hw {

enum class ANIM_TWEEN : int {
  LINEAR = 0,
  SINE = 1,
  QUAD = 2,
  CUBIC = 3,
  QUART = 4,
  QUINT = 5,
  EXPO = 6,
  CIRC = 7,
  BACK = 8,
  ELASTIC = 9,
  BOUNCE = 10,
};

enum class ANIM_EASE : int {
  IN = 0,
  OUT = 1,
  IN_OUT = 2,
};

}  // namespace hw
