/*
 * Covers which fields a tween target resolves to and how existing tweens are found again. A target
 * number may be an instance, a class, the global object or a tween id; creation returns one id per
 * field matched, and the exists and destroy calls accept the same kinds of number. Destroying an
 * instance leaves its tween listed until the next step, so several tests look at the state between
 * those two moments.
 */
#include <gtest/gtest.h>

#include "anim/anim_fixture.h"

namespace {

using test::AnimFixture;

TEST_F(AnimFixture, class_target_reaches_descendants_and_skips_instances_without_the_field) {
  auto* bare = make<test::plain_base>();
  auto* t = make<test::target>();
  auto* child = make<test::target_child>();
  auto ids = linear(base_class, 0, 10, 10);
  // The instance without the field uses up no id, so the two tweens get consecutive ones.
  EXPECT_EQ(ids, (std::vector<hw::AnimId>{-10, -11}));
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 1);
  EXPECT_EQ(child->value, 1);
  EXPECT_FALSE(bare->has_field("value"));
}

TEST_F(AnimFixture, global_target_needs_an_existing_global) {
  auto ids = hw::Anim_Create(game, rt::kGlobal, "shieldval", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 60, 2);
  ASSERT_EQ(ids.size(), 1u);
  hw::Anim_Step(game);
  // One of two steps done: 60 * 1/2.
  EXPECT_EQ(game.global.shieldval, 30);
  EXPECT_TRUE(linear(rt::kGlobal, 0, 1, 1).empty());  // there is no global named "value"
  EXPECT_FALSE(game.globals().has_field("value"));
}

TEST_F(AnimFixture, other_targets_make_nothing) {
  auto* dead = make();
  // The id is saved while the instance is alive, to be used as a target once it is gone.
  rt::InstanceId dead_id = dead->id();
  game.destroy(*dead);
  // The class is registered but its one instance has been destroyed, and -10 has the form of a
  // tween id, which is no target for a new tween.
  for (int target : {dead_id, target_class, rt::kNoone, rt::kNone, -10, 0})
    EXPECT_TRUE(linear(target, 0, 1, 1).empty()) << target;
  EXPECT_TRUE(game.anim.tweens.empty());
}

TEST_F(AnimFixture, destroyed_target_ends_its_tween_at_the_next_step_without_a_write) {
  auto* t = make(4);
  auto* other = make(0);
  auto ids = linear(t->id(), 0, 10, 10);
  linear(other->id(), 0, 10, 10);
  game.destroy(*t);
  EXPECT_TRUE(hw::Anim_IsExists(game, ids[0]));      // still listed, reachable by its id only
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id()));    // but not by its dead instance
  // Both instances here are of the parent class, so the child class has nothing to match.
  EXPECT_FALSE(hw::Anim_IsExists(game, child_class));
  hw::Anim_Step(game);
  EXPECT_EQ(t->value, 4);  // memory stays until the frame ends, so the missing write is visible
  EXPECT_FALSE(hw::Anim_IsExists(game, ids[0]));
  EXPECT_EQ(other->value, 1);
}

TEST_F(AnimFixture, class_with_only_destroyed_instances_matches_nothing) {
  auto* child = make<test::target_child>();
  linear(child->id(), 0, 1, 5);
  game.destroy(*child);
  EXPECT_FALSE(hw::Anim_IsExists(game, target_class));
  EXPECT_FALSE(hw::Anim_Destroy(game, target_class));
  // The tween is still listed: the failed class lookup does not remove it, and no step has run to
  // end it.
  EXPECT_EQ(game.anim.tweens.size(), 1u);
}

TEST_F(AnimFixture, destroy_by_base_class_reaches_descendants_and_by_instance_only_that_one) {
  auto* t = make();
  auto* c1 = make<test::target_child>();
  auto* c2 = make<test::target_child>();
  linear(rt::kGlobal, 0, 1, 1);  // refused: no such global
  hw::Anim_Create(game, rt::kGlobal, "shieldval", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 1, 5);
  // Makes three tweens, one each for t, c1 and c2.
  linear(base_class, 0, 10, 10);
  EXPECT_TRUE(hw::Anim_Destroy(game, c1->id()));
  EXPECT_FALSE(hw::Anim_IsExists(game, c1->id()));
  EXPECT_TRUE(hw::Anim_IsExists(game, c2->id()));
  EXPECT_TRUE(hw::Anim_Destroy(game, base_class));
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id()));
  EXPECT_FALSE(hw::Anim_IsExists(game, c2->id()));
  EXPECT_TRUE(hw::Anim_IsExists(game, rt::kGlobal));  // a class never reaches globals
  // The second call finds no instance tween left and reports false, although the global one is
  // still running.
  EXPECT_FALSE(hw::Anim_Destroy(game, base_class));
}

TEST_F(AnimFixture, variable_name_narrows_the_match) {
  auto* t = make();
  linear(t->id(), 0, 10, 10);
  hw::Anim_Create(game, t->id(), "x", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 10, 10);
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id(), "y"));
  // Id and name must both match; a valid id with another name destroys nothing.
  EXPECT_FALSE(hw::Anim_Destroy(game, -10, "x"));  // id -10 tweens "value"
  EXPECT_TRUE(hw::Anim_Destroy(game, t->id(), "x"));
  EXPECT_TRUE(hw::Anim_IsExists(game, t->id(), "value"));
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id(), "x"));
}

TEST_F(AnimFixture, skip_writes_the_end_value_only_where_the_field_still_exists) {
  auto g = hw::Anim_Create(game, rt::kGlobal, "shieldval", hw::ANIM_TWEEN::QUAD, hw::ANIM_EASE::OUT, 10, 5, 30);
  // The empty name matches whichever variable the tween moves, and the last argument asks for the
  // end value, 10 + 5, at once instead of after 30 steps.
  EXPECT_TRUE(hw::Anim_Destroy(game, g[0], "", true));
  EXPECT_EQ(game.global.shieldval, 15);

  auto* t = make();
  t->set_field("tag", 1.0);
  auto ids = hw::Anim_Create(game, t->id(), "tag", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 8, 4);
  // The field vanishes while its tween is running. Destroying with skip still succeeds but must
  // not bring the field back.
  t->tags().erase("tag");
  EXPECT_TRUE(hw::Anim_Destroy(game, ids[0], "", true));
  EXPECT_FALSE(t->has_field("tag"));
  EXPECT_FALSE(hw::Anim_IsExists(game, ids[0]));

  linear(t->id(), 0, 8, 4);
  EXPECT_TRUE(hw::Anim_Destroy(game, t->id(), "value", false));
  // An end value of 8 would show here if it had been written.
  EXPECT_EQ(t->value, 0);  // without skip nothing is written
}

TEST_F(AnimFixture, ids_count_down_from_minus_10_are_never_reused_and_never_meet_other_ids) {
  auto* t = make();
  auto first = linear(t->id(), 0, 10, 10);
  auto second = linear(t->id(), 0, 20, 10);
  auto third = linear(t->id(), 0, 30, 10);
  EXPECT_EQ(first[0], -10);
  EXPECT_EQ(second[0], -11);
  EXPECT_EQ(third[0], -12);
  EXPECT_TRUE(hw::Anim_Destroy(game, -11));
  // The freed -11 is not handed out again; the counter goes on to -13.
  EXPECT_EQ(linear(t->id(), 0, 40, 10)[0], -13);

  hw::Anim_Step(game);  // the remaining tweens run normally in creation order
  // After one step the three tweens write 1, 3 and 4 in turn, so the newest one's 40 * 1/10
  // stands.
  EXPECT_EQ(t->value, 4);
  EXPECT_TRUE(hw::Anim_IsExists(game, -10));
  EXPECT_TRUE(hw::Anim_IsExists(game, -12));

  // Tween ids sit below every sentinel, class id and instance id, so a target is never ambiguous.
  EXPECT_FALSE(game.exists(-10));
  EXPECT_FALSE(game.classes().exists(-10));
  EXPECT_GT(t->id(), 0);
  EXPECT_GT(base_class, 0);
}

TEST_F(AnimFixture, uninit_drops_every_tween_and_init_starts_the_ids_again) {
  auto* t = make();
  linear(t->id(), 0, 1, 5);
  linear(t->id(), 0, 1, 5);
  EXPECT_TRUE(hw::Anim_Uninit(game));
  EXPECT_FALSE(hw::Anim_IsExists(game, t->id()));
  hw::Anim_Init(game);
  // Back at -10 although two ids had been used, so ids kept from before the restart could match
  // new tweens.
  EXPECT_EQ(linear(t->id(), 0, 1, 5)[0], -10);
}

}  // namespace
