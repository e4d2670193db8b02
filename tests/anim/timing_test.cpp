#include <gtest/gtest.h>

#include "anim/anim_fixture.h"

namespace {

using test::AnimFixture;

TEST_F(AnimFixture, tween_writes_each_frame_then_its_end_value_once_more_and_ends) {
  auto* t = make(-99);
  auto ids = linear(t->id(), 0, 10, 10);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(t->value, -99);  // nothing is written at creation
  for (int frame = 1; frame <= 10; ++frame) {
    hw::Anim_Step(game);
    EXPECT_DOUBLE_EQ(t->value, frame);
    EXPECT_TRUE(hw::Anim_IsExists(game, ids[0]));
  }
  t->value = 55;
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 10);
  EXPECT_FALSE(hw::Anim_IsExists(game, ids[0]));
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id()));
}

TEST_F(AnimFixture, delay_leaves_the_field_alone_then_the_motion_runs) {
  auto* t = make(7);
  auto ids = linear(t->id(), 0, 4, 2, 5);
  steps(5);
  EXPECT_EQ(t->value, 7);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 2);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 4);
  t->value = 0;
  hw::Anim_Step(game);  // step D+N+1 writes the end value again and removes the tween
  EXPECT_EQ(t->value, 4);
  EXPECT_FALSE(hw::Anim_IsExists(game, ids[0]));
}

TEST_F(AnimFixture, zero_duration_jumps_on_the_next_step_and_negative_makes_nothing) {
  auto* t = make(1);
  EXPECT_TRUE(linear(t->id(), 0, 1, -1).empty());
  auto ids = linear(t->id(), 3, 2, 0);
  ASSERT_EQ(ids, std::vector<hw::AnimId>{-10});  // the refused one took no id
  EXPECT_EQ(t->value, 1);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 5);
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id()));
}

TEST_F(AnimFixture, unknown_curve_holds_the_start_until_the_last_step) {
  auto* t = make();
  hw::Anim_Create(game, t->id(), "value", static_cast<hw::ANIM_TWEEN>(11), hw::ANIM_EASE::IN, 3, 6, 3);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 3);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 3);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 3);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 9);
}

TEST_F(AnimFixture, tweens_on_one_field_write_in_creation_order_so_the_newest_stands) {
  auto* t = make();
  linear(t->id(), 100, 0, 5);
  linear(t->id(), 0, 5, 5);
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 1);
}

// The world runs Anim_Step at the top of its step; a tween made before that in the frame gets its
// first write in the same frame, one made after it in the next frame.
struct world_stand_in : rt::Instance {
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

struct tween_maker : test::target {
  double early = 0;
  void on_begin_step() override {
    if (frames++ == 0) tween("early");
  }
  void on_step() override {
    if (frames == 1) tween("value");
  }

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    if (name == "early") return &early;
    return target::member_field(name);
  }

 private:
  void tween(std::string_view field) {
    hw::Anim_Create(hw::game_of(*this), id(), field, hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 10, 10);
  }
  int frames = 0;
};

TEST_F(AnimFixture, in_the_frame_loop_a_tween_made_after_the_world_step_first_writes_next_frame) {
  game.classes().add<world_stand_in, rt::Instance>("world_stand_in");
  game.classes().add<tween_maker, test::target>("tween_maker");
  game.create<world_stand_in>();
  auto* maker = game.create<tween_maker>();
  maker->value = -1;
  game.step();
  EXPECT_EQ(maker->early, 1);   // made in the begin step, before the world's step
  EXPECT_EQ(maker->value, -1);  // made in a step that runs after the world's
  game.step();
  EXPECT_EQ(maker->early, 2);
  EXPECT_EQ(maker->value, 1);
}

}  // namespace
