/*
 * Turns a tween's progress into a curve value. Anim_GetValue turns away unknown pairs of kind and
 * ease and pins both ends. It then hands most kinds to apply_ease as an IN formula, from which OUT
 * and IN_OUT are derived. ELASTIC has a separate formula for each ease. Nothing is kept between
 * calls, so the result depends on the arguments alone.
 */
#include "core/anim/anim_curves.h"

#include <cmath>
#include <numbers>

namespace hw {
namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutFactor = 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

// OUT mirrors IN through the centre; IN_OUT runs IN on the first half and OUT on the second.
template <class In>
double apply_ease(ANIM_EASE ease, double u, In in) {
  switch (ease) {
    case ANIM_EASE::IN:
      return in(u);
    case ANIM_EASE::OUT:
      return 1 - in(1 - u);
    case ANIM_EASE::IN_OUT:
      // Each half is scaled to half height, so the two meet at 0.5. For QUAD, u = 0.25 gives 0.5 *
      // 0.5 / 2 = 0.125 and u = 0.75 gives 1 - 0.125 = 0.875.
      return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
  }
  return 0;
}

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. At u = 1 / 2.75 the
// first gives 1; the second, with u shifted to -0.5 / 2.75, gives 0.25 + 0.75 = 1.
double bounce_out(double u) {
  constexpr double k = 7.5625;
  if (u < 1 / 2.75) return k * u * u;
  if (u < 2 / 2.75) {
    u -= 1.5 / 2.75;
    return k * u * u + 0.75;
  }
  if (u < 2.5 / 2.75) {
    u -= 2.25 / 2.75;
    return k * u * u + 0.9375;
  }
  u -= 2.625 / 2.75;
  return k * u * u + 0.984375;
}

bool is_valid(ANIM_TWEEN tween, ANIM_EASE ease) {
  int kind = static_cast<int>(tween);
  if (kind < static_cast<int>(ANIM_TWEEN::LINEAR) || kind > static_cast<int>(ANIM_TWEEN::BOUNCE)) return false;
  return tween == ANIM_TWEEN::LINEAR || ease == ANIM_EASE::IN || ease == ANIM_EASE::OUT || ease == ANIM_EASE::IN_OUT;
}

double elastic(ANIM_EASE ease, double u, double amplitude, double period) {
  constexpr double two_pi = 2 * std::numbers::pi;
  // wave divides by p, so a period of 0 cannot be used as it is and selects the default instead.
  double p = period != 0 ? period : (ease == ANIM_EASE::IN_OUT ? kElasticInOutPeriod : kElasticPeriod);
  double a = amplitude;
  double s = 0;
  // asin(1 / a) needs a to be at least 1, so smaller amplitudes, including the default 0, are
  // raised to 1. The phase is then p / 4, just what asin(1) would give.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / two_pi * std::asin(1 / a);
  }
  // The phase s makes a * wave(0) equal -1. That is why IN ends at 1, OUT starts at 0 and both
  // halves of IN_OUT meet at 0.5.
  auto wave = [&](double t) { return std::sin((t - s) * two_pi / p); };
  switch (ease) {
    case ANIM_EASE::IN:
      return -a * std::exp2(10 * (u - 1)) * wave(u - 1);
    case ANIM_EASE::OUT:
      return a * std::exp2(-10 * u) * wave(u) + 1;
    case ANIM_EASE::IN_OUT: {
      double v = 2 * u - 1;
      if (u < 0.5) return -0.5 * a * std::exp2(10 * v) * wave(v);
      return 0.5 * a * std::exp2(-10 * v) * wave(v) + 1;
    }
  }
  return 0;
}

}  // namespace

double Anim_GetValue(ANIM_TWEEN tween, ANIM_EASE ease, double time, double arg_0, double arg_1) {
  const double u = time;
  if (!is_valid(tween, ease)) return 0;
  // Pinned so that a tween lands exactly on start + change on its last step of motion, where
  // rounding (cos of pi/2, the overshoot terms) would leave it a hair off.
  if (u == 0) return 0;
  if (u == 1) return 1;
  switch (tween) {
    case ANIM_TWEEN::LINEAR:
      return u;
    case ANIM_TWEEN::SINE:
      return apply_ease(ease, u, [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
    case ANIM_TWEEN::QUAD:
      return apply_ease(ease, u, [](double t) { return t * t; });
    case ANIM_TWEEN::CUBIC:
      return apply_ease(ease, u, [](double t) { return t * t * t; });
    case ANIM_TWEEN::QUART:
      return apply_ease(ease, u, [](double t) { return t * t * t * t; });
    case ANIM_TWEEN::QUINT:
      return apply_ease(ease, u, [](double t) { return t * t * t * t * t; });
    case ANIM_TWEEN::EXPO:
      return apply_ease(ease, u, [](double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
    case ANIM_TWEEN::CIRC:
      return apply_ease(ease, u, [](double t) { return 1 - std::sqrt(1 - t * t); });
    case ANIM_TWEEN::BACK: {
      double s = arg_0 > 0 ? arg_0 : kBackOvershoot;
      if (ease == ANIM_EASE::IN_OUT) s *= kBackInOutFactor;
      return apply_ease(ease, u, [s](double t) { return t * t * ((s + 1) * t - s); });
    }
    case ANIM_TWEEN::ELASTIC:
      return elastic(ease, u, arg_0, arg_1);
    case ANIM_TWEEN::BOUNCE:
      // apply_ease expects the IN shape, so bounce_out is mirrored here; for OUT the two mirrors
      // cancel out.
      return apply_ease(ease, u, [](double t) { return 1 - bounce_out(1 - t); });
  }
  return 0;
}

}  // namespace hw
