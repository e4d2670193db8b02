// The one seeded generator, and the clocks the game reads: milliseconds and the measured frame rate.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/random.h"
#include "support/headless_runtime.h"

namespace {

// Takes the generator by reference, so the draws use up its sequence and a later call goes on
// where this one stopped.
std::vector<long long> draws(rt::Random& r, int n) {
  std::vector<long long> out;
  for (int i = 0; i < n; ++i) out.push_back(r.integer(1'000'000));
  return out;
}

// Exact values: a recorded demo replays only while the generator stays the same one.
TEST(Random, a_seed_gives_the_same_exact_sequence) {
  struct Case {
    std::uint32_t seed;
    std::vector<long long> first;
    // Drawn after the five integers, so it also pins the state they leave the generator in.
    double then_real;
  };
  const std::vector<Case> cases = {
      {0, {997535, 362113, 464692, 812207, 279963}, 0.21585442507744135},
      {12345, {432046, 714515, 282286, 876963, 378359}, 0.33601612661417857},
  };
  for (const Case& c : cases) {
    rt::Random r(c.seed);
    EXPECT_EQ(draws(r, 5), c.first) << c.seed;
    EXPECT_DOUBLE_EQ(r.real(1), c.then_real) << c.seed;
    r.set_seed(c.seed);  // setting the seed starts its sequence again
    EXPECT_EQ(r.seed(), c.seed);
    EXPECT_EQ(draws(r, 5), c.first) << c.seed;
  }
}

TEST(Random, a_fresh_seed_is_readable_and_replays_like_any_other) {
  rt::Random r;
  r.randomize(42);
  // The seed is read back before drawing and not assumed to equal the number passed to
  // `randomize`; it alone must be enough to replay the sequence.
  std::uint32_t fresh = r.seed();
  EXPECT_NE(fresh, 0u);
  std::vector<long long> seq = draws(r, 4);
  rt::Random again(fresh);
  EXPECT_EQ(draws(again, 4), seq);
}

// Both ranges are given with their ends reversed and must still work as 3 to 5 and 1 to 2. The
// fixed seed makes the 2000 draws the same on each run, so finding both ends does not depend on
// luck.
TEST(Random, ranges_are_inclusive_for_integers_and_half_open_for_reals) {
  rt::Random r(7);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < 2000; ++i) {
    long long n = r.integer_range(5, 3);
    EXPECT_TRUE(n >= 3 && n <= 5);
    saw_lo |= n == 3;
    saw_hi |= n == 5;
    double d = r.real_range(2, 1);
    EXPECT_TRUE(d >= 1 && d < 2);
    int pick = r.choose({10, 20});
    EXPECT_TRUE(pick == 10 || pick == 20);
  }
  EXPECT_TRUE(saw_lo && saw_hi);
}

TEST(Clock, millis_follow_the_frame_clock_and_the_measured_rate_is_whole_and_updated_once_a_second) {
  test::HeadlessRuntime h;
  h.runtime.add_room({.name = "room_a"});
  h.runtime.set_frame_rate(30);
  h.runtime.start();
  EXPECT_EQ(h.runtime.measured_fps(), 60) << "until the first second is measured";
  // At 30 frames a second, 15 frames are 500 ms: half a second, too early for a first measurement.
  h.frames(15);
  EXPECT_NEAR(h.runtime.millis(), 500, 1e-6);
  EXPECT_EQ(h.runtime.measured_fps(), 60);
  h.frames(15);
  EXPECT_EQ(h.runtime.measured_fps(), 30);
  h.runtime.set_frame_rate(45);
  // At 45 a second, 30 frames are about 667 ms, so the old figure stands; 20 more bring it to
  // about 1111 ms, past the full second.
  h.frames(30);
  EXPECT_EQ(h.runtime.measured_fps(), 30) << "not before the next second is full";
  h.frames(20);
  EXPECT_EQ(h.runtime.measured_fps(), 45);
}

TEST(Clock, the_local_date_is_the_machines_unless_a_test_fixes_one) {
  test::HeadlessRuntime h;
  rt::Date today = h.runtime.platform().local_date();
  EXPECT_GE(today.year, 2024);
  EXPECT_TRUE(today.month >= 1 && today.month <= 12);
  EXPECT_TRUE(today.day >= 1 && today.day <= 31);
  EXPECT_TRUE(today.weekday >= 0 && today.weekday <= 6);
  // Set on the test's platform object and read through the runtime, which shows that both use the
  // same one.
  h.platform.date = rt::Date{2026, 12, 24, 4};
  EXPECT_EQ(h.runtime.platform().local_date(), (rt::Date{2026, 12, 24, 4}));
}

}  // namespace
