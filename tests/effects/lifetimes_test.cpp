// How long the blur and the space background live, and the depths the effects chain in.
#include "core/effects/effect_makers.h"
#include "core/effects/effect_space.h"
#include "core/util/by_name.h"
#include "effects/effects_rig.h"

namespace test {
namespace {

TEST_F(EffectsTest, a_blur_eases_from_2_to_0_and_is_gone_after_31_frames) {
  hw::obj_effect_blur* blur = hw::Blur_Make(game);
  const rt::InstanceId id = blur->id();
  frames(16);
  EXPECT_GT(blur->var_blur_amount, 0.2);
  EXPECT_LT(blur->var_blur_amount, 1.8);
  frames(14);
  ASSERT_TRUE(game.exists(id));
  EXPECT_NEAR(blur->var_blur_amount, 0, 1e-9);
  frames(1);
  EXPECT_FALSE(game.exists(id));
}

TEST_F(EffectsTest, a_blur_made_with_duration_minus_1_stays_at_its_amount) {
  hw::obj_effect_blur* blur = hw::Blur_Make(game, -1, 0.3);
  frames(120);
  ASSERT_TRUE(game.exists(blur->id()));
  EXPECT_DOUBLE_EQ(blur->var_blur_amount, 0.3);
}

TEST_F(EffectsTest, a_camera_shake_with_blur_makes_the_default_blur) {
  hw::Camera_Shake(game, 4, 4, 0, 0, false, false, 1, 1, true);
  auto* blur = static_cast<hw::obj_effect_blur*>(hw::first_by_name(game, "obj_effect_blur"));
  ASSERT_NE(blur, nullptr);
  EXPECT_DOUBLE_EQ(blur->var_blur_amount, 2);
  EXPECT_DOUBLE_EQ(blur->duration, 30);
}

// Each maker creates its effect at depth 0 and the effect takes its own, so several chain in
// the order screens, glitch, rgb, gray, and the blur comes last on the screen layer.
TEST_F(EffectsTest, the_effects_take_their_own_depths_and_chain_in_depth_order) {
  const std::vector<double> depths{hw::Screens_Make(game, 2, 2, 0.2)->depth, hw::Glitch_Make(game)->depth,
                                   hw::RGB_Make(game)->depth, hw::Blur_Make(game)->depth};
  EXPECT_EQ(depths, (std::vector<double>{-1494, -1496, -1497, -1499}));
  const struct {
    const char* name;
    double depth;
  } placed[] = {{"obj_effect_kaleidoscope", -1495}, {"obj_effect_gray", -1498}, {"obj_effect_water", -1498}};
  for (const auto& p : placed) EXPECT_EQ(hw::create_by_name(game, p.name, 0)->depth, p.depth) << p.name;
}

TEST_F(EffectsTest, makers_keep_the_defaults_of_what_they_are_not_given) {
  hw::obj_effect_rgb* rgb = hw::RGB_Make(game, 5);
  EXPECT_EQ(rgb->range, 5);
  EXPECT_FALSE(rgb->shake);
  hw::obj_effect_glitch* glitch = hw::Glitch_Make(game, -20);
  EXPECT_EQ(glitch->range_min, -20);
  EXPECT_EQ(glitch->range_max, 10);
}

// The headless clock runs at exactly the frame rate, so the measured rate is the frame rate
// from the first full second on, and 60 before it.
TEST_F(EffectsTest, the_space_background_leaves_after_two_seconds_below_30_fps_with_a_caption) {
  game.set_frame_rate(20);
  auto* space = game.create_depth<hw::obj_effect_space>(0, 0, 5);
  const rt::InstanceId id = space->id();
  frames(20);
  EXPECT_EQ(space->a, 0) << "not counted before the rate was first measured";
  frames(39);
  ASSERT_TRUE(game.exists(id));
  EXPECT_TRUE(captions().empty());
  frames(1);
  EXPECT_FALSE(game.exists(id));
  EXPECT_EQ(captions(), std::vector<std::string>{"{font 1}Because the fps is too low,&the space background was removed"});
}

TEST_F(EffectsTest, the_space_background_stays_at_30_fps) {
  game.set_frame_rate(30);
  auto* space = game.create_depth<hw::obj_effect_space>(0, 0, 5);
  frames(200);
  EXPECT_TRUE(game.exists(space->id()));
}

}  // namespace
}  // namespace test
