/*
 * Checks the fader's veil: where it sits, how its alpha is tweened by Fader_Fade and how a timer
 * cuts it. The rig's ticker advances the tweens once a step, so alpha is checked by counting
 * frames.
 */
#include <gtest/gtest.h>

#include "view/view_rig.h"

namespace test {
namespace {

struct FaderTest : ViewRig, ::testing::Test {};

TEST_F(FaderTest, sits_in_front_of_the_screen_layer_and_persists) {
  EXPECT_EQ(veil->depth, hw::kFaderDepth);
  EXPECT_EQ(veil->alpha, 0);
  enter(room_a);
  EXPECT_EQ(game.count<hw::fader>(), 1);
}

TEST_F(FaderTest, a_second_fade_replaces_the_first_from_the_alpha_reached) {
  ASSERT_TRUE(hw::Fader_Fade(game, -1, 1, 30));
  frames(15);
  EXPECT_DOUBLE_EQ(veil->alpha, 0.5);
  // A start of -1 means the present alpha, so the new fade covers the remaining 0.5 in 30 steps.
  hw::Fader_Fade(game, -1, 1, 30);
  EXPECT_EQ(hw::Anim_IsExists(game, veil->id(), "alpha"), true);
  frames(1);
  EXPECT_DOUBLE_EQ(veil->alpha, 0.5 + 0.5 / 30);
  frames(29);
  EXPECT_DOUBLE_EQ(veil->alpha, 1);
  frames(1);
  EXPECT_FALSE(hw::Anim_IsExists(game, veil->id(), "alpha"));
}

TEST_F(FaderTest, a_delayed_fade_keeps_the_present_alpha_until_it_starts) {
  veil->alpha = 0.7;
  hw::Fader_Fade(game, 0, 1, 30, 240);
  frames(240);
  EXPECT_DOUBLE_EQ(veil->alpha, 0.7);
  // The first frame after the delay already moves one step from the start value 0, giving 1 / 30
  // instead of 0.7.
  frames(1);
  EXPECT_DOUBLE_EQ(veil->alpha, 1.0 / 30);
  frames(29);
  EXPECT_DOUBLE_EQ(veil->alpha, 1);
}

TEST_F(FaderTest, a_fade_leaves_other_tweens_of_the_fader_running) {
  hw::Anim_Create(game, veil->id(), "x", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 10, 10);
  hw::Fader_Fade(game, 1, 0, 10);
  EXPECT_TRUE(hw::Anim_IsExists(game, veil->id(), "x"));
}

TEST_F(FaderTest, timer_0_cuts_the_veil_with_a_sound) {
  veil->alpha = 1;
  // Set to 2, the timer runs out on the second frame, not the first.
  veil->timer[0] = 2;
  frames(1);
  EXPECT_EQ(veil->alpha, 1);
  frames(1);
  EXPECT_EQ(veil->alpha, 0);
  EXPECT_EQ(parts.audio->played, (std::vector<std::string>{"snd_cut"}));
}

TEST_F(FaderTest, colour_and_alpha_are_reachable_by_name) {
  veil->set_field("color", 255.0);
  veil->set_field("alpha", 0.25);
  EXPECT_EQ(veil->color, 255);
  EXPECT_EQ(veil->alpha, 0.25);
}

}  // namespace
}  // namespace test
