/*
 * Runs shakers through whole game frames and watches the field they move. Each test makes its
 * targets, configures a shaker before the first step, then compares the field and the number of
 * live shakers frame by frame. Together they cover the swing, its decay, the delay and the ways a
 * shaker ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anim/anim_fixture.h"
#include "core/anim/shaker.h"

namespace {

struct ShakerTest : test::AnimFixture {
  hw::shaker* shake(int on, double distance, double speed = 0, bool random = false, double delay = 0) {
    auto* s = game.create<hw::shaker>();
    s->target = on;
    s->var_name = "value";
    s->shake_distance = distance;
    s->shake_speed = speed;
    s->shake_random = random;
    s->delay = delay;
    return s;
  }
  int shakers() { return game.count<hw::shaker>(); }
};

// The offsets from 5 are +2, -1, +1 and 0, so the field is back at its base one frame before the
// shaker goes.
TEST_F(ShakerTest, alternating_shake_swings_around_the_base_and_settles_on_it) {
  auto* t = make(5);
  shake(t->id(), 2);
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    game.step();
    seen.push_back(t->value);
  }
  EXPECT_EQ(seen, (std::vector<double>{7, 4, 6, 5}));
  EXPECT_EQ(shakers(), 1);
  game.step();  // amplitude used up
  EXPECT_EQ(shakers(), 0);
  EXPECT_EQ(t->value, 5);
}

TEST_F(ShakerTest, random_shake_holds_each_offset_speed_plus_one_frames_within_a_shrinking_bound) {
  auto* t = make(100);
  shake(t->id(), 8, 1, true);
  std::vector<double> seen;
  for (int i = 0; i < 15; ++i) {
    game.step();
    seen.push_back(t->value);
  }
  // Integer division lowers the bound once per pair: frames 0 and 1 allow 8, frames 2 and 3 allow
  // 7, and frame 14 allows 1.
  for (int i = 0; i < 15; ++i) EXPECT_LE(std::abs(seen[i] - 100), 8 - i / 2) << i;
  // Speed 1 holds an offset for two frames. Frame 14 has no recorded partner, so the loop stops
  // before it.
  for (int i = 0; i + 1 < 15; i += 2) EXPECT_EQ(seen[i], seen[i + 1]) << i;
  EXPECT_EQ(shakers(), 1);
  game.step();
  EXPECT_EQ(shakers(), 0);
}

TEST_F(ShakerTest, class_target_becomes_one_shaker_per_instance) {
  auto* a = make(0);
  auto* b = make<test::target_child>(10);
  auto* c = make(20);
  shake(base_class, 4);
  game.step();
  // Three matches the instances, so no extra shaker remains for the class itself.
  EXPECT_EQ(shakers(), 3);
  EXPECT_EQ(a->value, 4);
  game.step();  // the copies made during the first step start in the second
  EXPECT_EQ(b->value, 14);
  EXPECT_EQ(c->value, 24);
  EXPECT_EQ(a->value, -3);
}

TEST_F(ShakerTest, delay_leaves_the_field_alone) {
  auto* t = make(3);
  shake(t->id(), 2, 0, false, 10);
  for (int i = 0; i < 10; ++i) {
    t->value = 3;
    game.step();
    EXPECT_EQ(t->value, 3) << i;
  }
  // Ten steps were idle; the eleventh applies the first offset, 3 + 2.
  game.step();
  EXPECT_EQ(t->value, 5);
}

TEST_F(ShakerTest, shaker_ends_itself_without_restoring_the_field) {
  auto* t = make(5);
  auto* other = make(5);
  auto* bare = make<test::plain_base>();
  auto* on_t = shake(t->id(), 3);
  shake(other->id(), 3);
  shake(bare->id(), 3);   // no such field
  shake(child_class, 3);  // a class without instances
  game.step();
  // The shakers without a field or an instance to move ended in their first step.
  EXPECT_EQ(shakers(), 2);
  EXPECT_EQ(t->value, 8);
  on_t->shake_distance = 0;  // cut short
  game.destroy(*other);
  game.step();
  EXPECT_EQ(shakers(), 0);
  // Still 8, the last offset written, and not the base of 5.
  EXPECT_EQ(t->value, 8);
}

TEST_F(ShakerTest, settings_are_reachable_by_name) {
  auto* s = game.create<hw::shaker>();
  s->set_field("shake_distance", 6.0);
  s->set_field("var_name", std::string("value"));
  EXPECT_EQ(s->shake_distance, 6);
  EXPECT_EQ(s->var_name, "value");
  EXPECT_TRUE(s->has_field("delay"));
  EXPECT_TRUE(s->has_field("x"));
}

}  // namespace
