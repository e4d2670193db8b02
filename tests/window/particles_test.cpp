// Particle systems: bursts, motion with its increments, life and the live count.
#include <gtest/gtest.h>

#include "runtime/draw/particles.h"
#include "runtime/random.h"

namespace {

TEST(Particles, burst_moves_and_expires_by_life) {
  rt::ParticleSystems ps;
  rt::Random random(1);
  const int system = ps.system_create();
  const int type = ps.type_create({.life_min = 3, .life_max = 3, .direction_min = 0, .direction_max = 0,
                                   .speed_min = 2, .speed_max = 2, .speed_increment = -1});
  ps.burst(system, 10, 10, type, 5, random);
  EXPECT_EQ(ps.count(system), 5);
  ps.update(system);  // moved 2, speed now 1
  ps.update(system);  // moved 1, speed now 0
  EXPECT_EQ(ps.count(system), 5);
  ps.update(system);  // third step ends a life of 3
  EXPECT_EQ(ps.count(system), 0);

  ps.burst(system, 0, 0, type, 2, random);
  ps.system_destroy(system);
  EXPECT_FALSE(ps.system_exists(system));
  EXPECT_EQ(ps.count(system), 0);
  ps.burst(system, 0, 0, type, 2, random);  // a gone system takes nothing
  ps.burst(system, 0, 0, 99, 2, random);
  EXPECT_EQ(ps.count(system), 0);
}

TEST(Particles, lives_fall_within_the_type_range) {
  rt::ParticleSystems ps;
  rt::Random random(7);
  const int system = ps.system_create();
  const int type = ps.type_create({.life_min = 2, .life_max = 4});
  ps.burst(system, 0, 0, type, 200, random);
  std::vector<int> alive;
  for (int step = 1; step <= 5; ++step) {
    ps.update(system);
    alive.push_back(ps.count(system));
  }
  EXPECT_EQ(alive[0], 200);  // none lives less than 2
  EXPECT_LT(alive[1], 200);  // some end at 2
  EXPECT_GT(alive[2], 0);    // some live to 4
  EXPECT_EQ(alive[3], 0);
}

}  // namespace
