// The cheap reject in front of a bone's outline never hides a meeting: over a seeded field of
// bones and boxes, every box some outline segment meets is one the reject lets through, and the
// reject does rule out most of the far ones.
#include <gtest/gtest.h>

#include <random>

#include "bullets/bone_outline.h"

namespace {

TEST(BoneOutline, the_far_reject_lets_every_meeting_through) {
  std::mt19937 gen(7);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); };
  int met = 0, ruled_out = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = uniform(0, 640), y = uniform(0, 480), length = uniform(-20, 120), angle = uniform(-720, 720);
    const hw::BoneMeasures m{x, y, length, angle, uniform(0, 4), uniform(0, 6), uniform(0, 3)};
    const double left = x + uniform(-70, 70), top = y + uniform(-70, 70);
    // Thin boxes too, down to a point, where the outline only grazes them.
    const rt::geom::Box box{left, top, left + uniform(0, 1) * uniform(0, 16), top + uniform(0, 1) * uniform(0, 16)};
    bool meets = false;
    for (const hw::Segment& s : hw::bone_outline(m)) meets |= hw::segment_meets_box(s, box);
    const bool may = hw::outline_may_meet(m, box);
    if (meets) {
      ++met;
      EXPECT_TRUE(may) << "bone at " << x << "," << y << " length " << length << " angle " << angle;
    }
    ruled_out += !may;
  }
  EXPECT_GT(met, 300);
  EXPECT_GT(ruled_out, 10000);
}

}  // namespace
