#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/anim/shaker.h"
#include "core/view/room_markers.h"
#include "view/view_rig.h"

namespace test {
namespace {

struct CameraTest : ViewRig, ::testing::Test {
  // The view's offset from the camera's position on each of n frames.
  std::vector<std::array<double, 2>> offsets(int n) {
    std::vector<std::array<double, 2>> seen;
    for (int i = 0; i < n; ++i) {
      game.step();
      seen.push_back({view().x - cam->x, view().y - cam->y});
    }
    return seen;
  }
};

TEST_F(CameraTest, room_start_resets_position_zoom_target_shake_and_tweens) {
  rt::Instance* followed = game.create<ViewTicker>(300, 200);
  cam->x = 40;
  cam->width = 320;
  cam->scale_x = 3;
  cam->angle = 15;
  cam->target = followed->id();
  hw::Camera_Shake(game, 5, 5);
  hw::Anim_Create(game, cam->id(), "y", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 100, 60);
  frames(3);
  enter(room_a);
  EXPECT_FALSE(hw::Anim_IsExists(game, cam->id()));
  EXPECT_EQ(cam->x, 0);
  EXPECT_EQ(cam->y, 0);
  EXPECT_EQ(cam->target, rt::kNoone);
  EXPECT_EQ(cam->shake_x, 0);
  EXPECT_EQ(cam->get_number("_shake_pos_x"), 0);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 0);
  EXPECT_EQ(view().width, 640);
  EXPECT_EQ(view().height, 480);
  EXPECT_EQ(view().angle, 0);
  EXPECT_EQ(game.count<hw::camera>(), 1);  // persistent, never duplicated
}

TEST_F(CameraTest, alternating_shake_loses_its_decrease_on_each_negative_half_step) {
  cam->x = 100;
  cam->y = 50;
  ASSERT_TRUE(hw::Camera_Shake(game, 2, 2));
  using Row = std::array<double, 2>;
  EXPECT_EQ(offsets(6), (std::vector<Row>{{2, 2}, {-1, -1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_LE(cam->shake_x, 0);
  // The axes run on their own settings: x holds each offset a frame, y does not shake.
  hw::Camera_Shake(game, 3, 0, 1);
  EXPECT_EQ(offsets(6), (std::vector<Row>{{3, 0}, {3, 0}, {-2, 0}, {-2, 0}, {2, 0}, {2, 0}}));
}

TEST_F(CameraTest, random_shake_holds_each_offset_two_frames_within_a_shrinking_bound) {
  hw::Camera_Shake(game, 8, 8, 1, 1, true, true);
  auto seen = offsets(16);
  for (int i = 0; i < 15; ++i)
    for (int axis = 0; axis < 2; ++axis) EXPECT_LE(std::abs(seen[i][axis]), 8 - i / 2) << i;
  for (int i = 0; i + 1 < 14; i += 2) EXPECT_EQ(seen[i], seen[i + 1]) << i;
  EXPECT_NE(seen[13], seen[14]);  // the last offset, within 1, is held a single frame
  EXPECT_EQ(seen[15], (std::array<double, 2>{0, 0}));
  // At rest the axis forgets its settings.
  EXPECT_EQ(cam->shake_speed_x, 0);
  EXPECT_FALSE(cam->shake_random_x);
  EXPECT_EQ(cam->shake_decrease_x, 1);
}

TEST_F(CameraTest, a_new_shake_replaces_the_one_in_progress) {
  hw::Camera_Shake(game, 6, 6, 0, 0, false, false, 2, 2);
  frames(2);  // +6, then -4
  hw::Camera_Shake(game, 2, 2);
  EXPECT_EQ(cam->get_number("_shake_pos_x"), 0);
  using Row = std::array<double, 2>;
  EXPECT_EQ(offsets(4), (std::vector<Row>{{2, 2}, {-1, -1}, {1, 1}, {0, 0}}));
}

TEST_F(CameraTest, following_centres_the_target_inside_the_room_and_ignores_the_shake) {
  enter(room_big);
  rt::Instance* followed = game.create<ViewTicker>(1000, 700);
  cam->target = followed->id();
  hw::Camera_Shake(game, 4, 4);
  frames(1);
  EXPECT_EQ(view().x, 1000 - 320);
  EXPECT_EQ(view().y, 700 - 240);
  EXPECT_EQ(cam->x, 680);  // read back from the view
  followed->x = 10;        // near the room's left edge the view stops at it
  followed->y = 1490;
  frames(1);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 1500 - 480);
  // A destroyed target leaves the camera where it was; the shake shows again.
  game.destroy(*followed);
  hw::Camera_Shake(game, 4, 4);
  frames(1);
  EXPECT_EQ(cam->x, 0);
  EXPECT_EQ(view().x, 4);
  EXPECT_EQ(view().y, 1020 + 4);
}

TEST_F(CameraTest, zoom_and_angle_shape_the_view) {
  cam->width = 800;
  cam->scale_x = 2;
  cam->scale_y = 4;
  cam->angle = 30;
  frames(1);
  EXPECT_EQ(view().width, 400);
  EXPECT_EQ(view().height, 120);
  EXPECT_EQ(view().angle, 30);
  cam->set_field("scale_x", 0.0);  // no zoom rather than a division by zero
  frames(1);
  EXPECT_EQ(view().width, 800);
}

TEST_F(CameraTest, half_size_marker_zooms_in_the_rooms_first_frame_until_the_next_room) {
  rt::RoomId zoomed = game.add_room({.name = "room_view_zoomed", .instances = {{.class_name = "hint_half_size"}}});
  game.room_goto(zoomed);
  game.step();  // the room starts at the end of this frame, with the camera reset
  EXPECT_EQ(view().width, 640);
  game.step();
  EXPECT_EQ(view().width, 320);
  EXPECT_EQ(view().height, 240);
  enter(room_a);
  EXPECT_EQ(view().width, 640);
}

TEST_F(CameraTest, a_shaker_on_a_camera_field_brings_it_back_to_where_it_started) {
  cam->angle = 10;
  auto* s = game.create<hw::shaker>();
  s->target = cam->id();
  s->var_name = "angle";
  s->shake_distance = 3;
  std::vector<double> seen;
  for (int i = 0; i < 7; ++i) {
    game.step();
    seen.push_back(view().angle);
  }
  EXPECT_EQ(seen, (std::vector<double>{13, 8, 12, 9, 11, 10, 10}));
  EXPECT_EQ(game.count<hw::shaker>(), 0);
  EXPECT_EQ(cam->angle, 10);
}

TEST_F(CameraTest, user_event_0_resets_and_every_setting_is_reachable_by_name) {
  cam->set_field("shake_x", 5.0);
  cam->set_field("target", 123456.0);
  EXPECT_EQ(cam->shake_x, 5);
  EXPECT_EQ(cam->target, 123456);
  for (const char* name : {"width", "height", "scale_x", "scale_y", "angle", "shake_speed_y", "shake_random_x",
                           "shake_decrease_y", "_shake_pos_x", "_shake_time_y", "_shake_positive_x"})
    EXPECT_TRUE(cam->has_field(name)) << name;
  game.user_event(*cam, 0);
  EXPECT_EQ(cam->shake_x, 0);
  EXPECT_EQ(cam->target, rt::kNoone);
}

TEST(CameraWithout, shaking_with_no_camera_is_refused) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  game.start();
  EXPECT_FALSE(hw::Camera_Shake(game, 2, 2));
  hw::Camera_Reset(game);  // nothing to reset, nothing happens
}

}  // namespace
}  // namespace test
