/*
 * Checks the easing curves as pure functions from progress to a factor, without a game. A table
 * pins single points of each curve, including calls with unknown curve or ease numbers, which are
 * expected to give 0 except that LINEAR ignores its ease. Two sweeps then cover what single points
 * can miss: exact end values for each valid pair, and how far the overshooting curves leave the
 * range 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/anim/anim_curves.h"

namespace {

using hw::Anim_GetValue;
using hw::ANIM_EASE;
using hw::ANIM_TWEEN;

// One expected sample. QUAD at 0.3 shows how the eases relate: IN is 0.3 squared, 0.09; OUT is 1 -
// 0.7 squared, 0.51; IN_OUT runs IN at double speed and half height, 2 * 0.09 = 0.18.
struct CurvePoint {
  ANIM_TWEEN tween;
  ANIM_EASE ease;
  double u;
  double expected;
  // Overshoot for BACK, amplitude for ELASTIC. Zero selects the curve's default: BACK IN at 0.3
  // expects -0.08019954, where a real overshoot of 0 would give 0.027. IN_OUT widens the BACK
  // overshoot by 1.525, so 3 acts as 4.575 and yields -0.1647625 at 0.35.
  double arg_0 = 0;
  // Period for ELASTIC, again with zero for the default. The default differs by ease: the expected
  // values fit 0.3 for IN and OUT but 0.45 for IN_OUT.
  double arg_1 = 0;
};

// Expected values come from the classic closed forms of each OUT and IN_OUT curve, written
// independently of the mirrored-IN construction the engine uses.
constexpr CurvePoint kPoints[] = {
    {ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0.3, 0.3},
    {ANIM_TWEEN::LINEAR, ANIM_EASE::OUT, 0.8, 0.8},
    {ANIM_TWEEN::LINEAR, ANIM_EASE::IN_OUT, 0.3, 0.3},
    {ANIM_TWEEN::LINEAR, static_cast<ANIM_EASE>(7), 0.3, 0.3},
    {ANIM_TWEEN::SINE, ANIM_EASE::IN, 0.3, 0.108993475811632},
    {ANIM_TWEEN::SINE, ANIM_EASE::IN, 0.8, 0.690983005625053},
    {ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0.3, 0.453990499739547},
    {ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0.8, 0.951056516295154},
    {ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, 0.3, 0.206107373853763},
    {ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, 0.8, 0.904508497187474},
    {ANIM_TWEEN::QUAD, ANIM_EASE::IN, 0.3, 0.09},
    {ANIM_TWEEN::QUAD, ANIM_EASE::IN, 0.8, 0.64},
    {ANIM_TWEEN::QUAD, ANIM_EASE::OUT, 0.3, 0.51},
    {ANIM_TWEEN::QUAD, ANIM_EASE::OUT, 0.8, 0.96},
    {ANIM_TWEEN::QUAD, ANIM_EASE::IN_OUT, 0.3, 0.18},
    {ANIM_TWEEN::QUAD, ANIM_EASE::IN_OUT, 0.8, 0.92},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::IN, 0.3, 0.027},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::IN, 0.8, 0.512},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::OUT, 0.3, 0.657},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::OUT, 0.8, 0.992},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::IN_OUT, 0.3, 0.108},
    {ANIM_TWEEN::CUBIC, ANIM_EASE::IN_OUT, 0.8, 0.968},
    {ANIM_TWEEN::QUART, ANIM_EASE::IN, 0.3, 0.0081},
    {ANIM_TWEEN::QUART, ANIM_EASE::IN, 0.8, 0.4096},
    {ANIM_TWEEN::QUART, ANIM_EASE::OUT, 0.3, 0.7599},
    {ANIM_TWEEN::QUART, ANIM_EASE::OUT, 0.8, 0.9984},
    {ANIM_TWEEN::QUART, ANIM_EASE::IN_OUT, 0.3, 0.0648},
    {ANIM_TWEEN::QUART, ANIM_EASE::IN_OUT, 0.8, 0.9872},
    {ANIM_TWEEN::QUINT, ANIM_EASE::IN, 0.3, 0.00243},
    {ANIM_TWEEN::QUINT, ANIM_EASE::IN, 0.8, 0.32768},
    {ANIM_TWEEN::QUINT, ANIM_EASE::OUT, 0.3, 0.83193},
    {ANIM_TWEEN::QUINT, ANIM_EASE::OUT, 0.8, 0.99968},
    {ANIM_TWEEN::QUINT, ANIM_EASE::IN_OUT, 0.3, 0.03888},
    {ANIM_TWEEN::QUINT, ANIM_EASE::IN_OUT, 0.8, 0.99488},
    {ANIM_TWEEN::EXPO, ANIM_EASE::IN, 0.3, 0.0078125},
    {ANIM_TWEEN::EXPO, ANIM_EASE::IN, 0.8, 0.25},
    {ANIM_TWEEN::EXPO, ANIM_EASE::OUT, 0.3, 0.875},
    {ANIM_TWEEN::EXPO, ANIM_EASE::OUT, 0.8, 0.99609375},
    {ANIM_TWEEN::EXPO, ANIM_EASE::IN_OUT, 0.3, 0.03125},
    {ANIM_TWEEN::EXPO, ANIM_EASE::IN_OUT, 0.8, 0.9921875},
    {ANIM_TWEEN::CIRC, ANIM_EASE::IN, 0.3, 0.0460607985830543},
    {ANIM_TWEEN::CIRC, ANIM_EASE::IN, 0.8, 0.4},
    {ANIM_TWEEN::CIRC, ANIM_EASE::OUT, 0.3, 0.714142842854285},
    {ANIM_TWEEN::CIRC, ANIM_EASE::OUT, 0.8, 0.979795897113271},
    {ANIM_TWEEN::CIRC, ANIM_EASE::IN_OUT, 0.3, 0.1},
    {ANIM_TWEEN::CIRC, ANIM_EASE::IN_OUT, 0.8, 0.958257569495584},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN, 0.3, -0.08019954},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN, 0.8, 0.29419776},
    {ANIM_TWEEN::BACK, ANIM_EASE::OUT, 0.3, 0.90713226},
    {ANIM_TWEEN::BACK, ANIM_EASE::OUT, 0.8, 1.04645056},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN_OUT, 0.3, -0.078833484},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN_OUT, 0.8, 1.092555656},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN, 0.5, -0.25, 3},
    {ANIM_TWEEN::BACK, ANIM_EASE::IN_OUT, 0.35, -0.1647625, 3},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN, 0.3, -0.00390625},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN, 0.8, -0.125},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::OUT, 0.3, 0.875},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::OUT, 0.8, 1.001953125},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN_OUT, 0.3, 0.0239388888474681},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN_OUT, 0.8, 1.00390625},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::OUT, 0.3, 0.9738678841830868, 2, 0.5},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN_OUT, 0.7, 0.9536030363032553, 1.5},
    {ANIM_TWEEN::ELASTIC, ANIM_EASE::IN, 0.6, 0.0625, 0.5, 0.4},  // amplitude below 1 counts as 1
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::IN, 0.3, 0.069375},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::IN, 0.8, 0.6975},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT, 0.3, 0.680625},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT, 0.8, 0.94},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::IN_OUT, 0.3, 0.045},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::IN_OUT, 0.8, 0.88625},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT, 1.5 / 2.75, 0.75},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT, 2.25 / 2.75, 0.9375},
    {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT, 2.625 / 2.75, 0.984375},
    {static_cast<ANIM_TWEEN>(11), ANIM_EASE::IN, 0.5, 0},
    {static_cast<ANIM_TWEEN>(11), ANIM_EASE::OUT, 1, 0},
    {ANIM_TWEEN::QUAD, static_cast<ANIM_EASE>(3), 0.5, 0},
    {ANIM_TWEEN::ELASTIC, static_cast<ANIM_EASE>(3), 1, 0},
};

// The tolerance covers the rounding of the decimals in the table and of the engine's arithmetic.
// The message names curve, ease and progress, since a failure inside the loop would not otherwise
// tell which row it came from.
TEST(AnimCurves, every_curve_matches_its_closed_form) {
  for (const CurvePoint& p : kPoints)
    EXPECT_NEAR(Anim_GetValue(p.tween, p.ease, p.u, p.arg_0, p.arg_1), p.expected, 1e-9)
        << "kind " << static_cast<int>(p.tween) << " ease " << static_cast<int>(p.ease) << " at " << p.u;
}

// Equality is exact on purpose. The plain EXPO formula gives 2^-10, about 0.00098, at progress 0,
// so a curve built from it alone would fail here and a tween would start slightly off its start
// value.
TEST(AnimCurves, every_valid_curve_starts_at_exactly_0_and_ends_at_exactly_1) {
  // Curves 0 to 10 times eases 0 to 2 make 33 pairs. The table treats curve 11 and ease 3 as
  // unknown, so these bounds must grow with the enums.
  for (int kind = 0; kind <= 10; ++kind)
    for (int ease = 0; ease <= 2; ++ease) {
      auto t = static_cast<ANIM_TWEEN>(kind);
      auto e = static_cast<ANIM_EASE>(ease);
      EXPECT_EQ(Anim_GetValue(t, e, 0), 0.0) << kind << "/" << ease;
      EXPECT_EQ(Anim_GetValue(t, e, 1), 1.0) << kind << "/" << ease;
    }
}

// Finds the lowest or highest value by sampling 10001 evenly spaced points, both ends included.
// The result can miss the true peak slightly, so callers compare with a tolerance.
double extreme(ANIM_TWEEN t, ANIM_EASE e, bool lowest) {
  // The seed lies far outside the curves' range, so the first sample replaces it.
  double best = lowest ? 1e9 : -1e9;
  for (int i = 0; i <= 10000; ++i) {
    double v = Anim_GetValue(t, e, i / 10000.0);
    best = lowest ? std::min(best, v) : std::max(best, v);
  }
  return best;
}

TEST(AnimCurves, overshooting_curves_stay_within_their_known_bounds) {
  // The second half of IN_OUT mirrors the first, so the low of -0.118 and the high of 1.118 lie
  // equally far outside 0 and 1.
  EXPECT_NEAR(extreme(ANIM_TWEEN::ELASTIC, ANIM_EASE::IN_OUT, true), -0.118, 0.002);
  EXPECT_NEAR(extreme(ANIM_TWEEN::ELASTIC, ANIM_EASE::IN_OUT, false), 1.118, 0.002);
  // With the default overshoot of 1.70158 the dip is deepest near progress 0.42, about a tenth of
  // the range below the start.
  EXPECT_NEAR(extreme(ANIM_TWEEN::BACK, ANIM_EASE::IN, true), -0.1, 0.002);
}

}  // namespace
