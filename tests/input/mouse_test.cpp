/*
 * Checks mouse position, buttons and the gestures made from them, with a window 1.5 times the size
 * of the game. Events are queued and take effect in the next step, while the assertions read the
 * runtime's Input directly afterwards. A position passes from window to game to room coordinates,
 * and the left button also acts as a finger in touch slot 0, which is where taps and drags come
 * from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/headless_runtime.h"

namespace {

using rt::Input;
using rt::MouseButton;

struct MouseFrames : ::testing::Test {
  test::HeadlessRuntime h;
  // A reference into the runtime, so h has to be declared before it.
  Input& in = h.runtime.input();
  MouseFrames() {
    h.runtime.add_room({.name = "room"});
    // A 960x720 window showing the game at 1.5x.
    h.runtime.renderer().window_set_size(960, 720);
    frame();  // the first composed frame sets the window mapping
  }
  void frame(std::function<void(Input&)> events = {}) {
    if (events) h.platform.queue([events](rt::Runtime& r) { events(r.input()); });
    h.runtime.step();
  }
};

void expect_point(rt::Point actual, rt::Point expected) {
  EXPECT_DOUBLE_EQ(actual.x, expected.x);
  EXPECT_DOUBLE_EQ(actual.y, expected.y);
}

TEST_F(MouseFrames, position_maps_through_the_window_scale_and_the_camera_view) {
  frame([](Input& i) { i.mouse_move(300, 150); });
  // Dividing by the scale gives the game point: 300 / 1.5 = 200 and 150 / 1.5 = 100. With the
  // starting view the room point is the same.
  expect_point(in.mouse_window(), {300, 150});
  expect_point(in.mouse_game(), {200, 100});
  expect_point(in.mouse_room(), {200, 100});

  h.runtime.renderer().set_view(100, 50, 320, 240);  // the camera zoomed in twice
  frame();
  // The view shows 320x240 room pixels on a 640x480 game, so x is 100 + 200 / 2 = 200 and y is 50
  // + 100 / 2 = 100. This point stays put under the zoom.
  expect_point(in.mouse_room(), {200, 100});

  // A bordered window: the game area sits off the corner.
  h.runtime.screen_mapping() = {.scale_x = 1, .scale_y = 1, .offset_x = 160, .offset_y = 30};
  // No frame runs after the mapping changes, so the position is worked out when read: 300 - 160 =
  // 140 and 150 - 30 = 120.
  expect_point(in.mouse_game(), {140, 120});
}

TEST_F(MouseFrames, buttons_read_pressed_held_released_and_the_pointer_over_the_window) {
  frame([](Input& i) {
    i.mouse_over_window(true);
    i.mouse_button(MouseButton::Right, true);
  });
  EXPECT_TRUE(in.mouse_pressed(MouseButton::Right));
  EXPECT_TRUE(in.mouse_is_over_window());
  frame();
  EXPECT_TRUE(in.mouse_held(MouseButton::Right));
  EXPECT_FALSE(in.mouse_pressed(MouseButton::Right));
  frame([](Input& i) {
    i.mouse_button(MouseButton::Right, false);
    i.mouse_over_window(false);
  });
  EXPECT_TRUE(in.mouse_released(MouseButton::Right));
  EXPECT_FALSE(in.mouse_held(MouseButton::Left));
  EXPECT_FALSE(in.mouse_is_over_window());
}

TEST_F(MouseFrames, a_quick_click_is_a_tap_in_game_coordinates) {
  frame([](Input& i) {
    i.mouse_move(90, 60);
    i.mouse_button(MouseButton::Left, true);
  });
  // A press alone is not yet a tap; the tap appears in the frame of the release and lasts for that
  // frame only.
  EXPECT_FALSE(in.gestures().tap);
  EXPECT_TRUE(in.touch().pressed(0));
  expect_point(in.touch().position(0), {60, 40});
  frame([](Input& i) { i.mouse_button(MouseButton::Left, false); });
  ASSERT_TRUE(in.gestures().tap);
  expect_point(*in.gestures().tap, {60, 40});
  frame();
  EXPECT_FALSE(in.gestures().tap);
}

TEST_F(MouseFrames, a_long_press_is_no_tap_and_a_moving_press_drags) {
  frame([](Input& i) { i.mouse_button(MouseButton::Left, true); });
  // These idle frames hold the button past the tap limit without moving it.
  for (int n = 0; n < rt::Touch::kTapMaxFrames + 1; ++n) frame();
  frame([](Input& i) { i.mouse_button(MouseButton::Left, false); });
  EXPECT_FALSE(in.gestures().tap);

  // The pointer moves to the corner before the button goes down, so that the drag is measured from
  // 0,0.
  frame([](Input& i) {
    i.mouse_move(0, 0);
    i.mouse_button(MouseButton::Left, true);
    i.mouse_move(3, 0);  // 2 game pixels: still a tap candidate
  });
  EXPECT_FALSE(in.gestures().drag);
  frame([](Input& i) { i.mouse_move(30, 0); });
  ASSERT_TRUE(in.gestures().drag);
  // 30 window pixels are 20 game pixels.
  expect_point(*in.gestures().drag, {20, 0});
  frame([](Input& i) { i.mouse_button(MouseButton::Left, false); });
  EXPECT_TRUE(in.gestures().drag_end);
  EXPECT_FALSE(in.gestures().tap);
}

TEST_F(MouseFrames, with_a_touchscreen_the_mouse_is_no_finger) {
  frame([](Input& i) {
    i.set_mouse_as_finger(false);
    i.mouse_button(MouseButton::Left, true);
  });
  EXPECT_FALSE(in.touch().held(0));
  EXPECT_TRUE(in.mouse_held(MouseButton::Left));
}

}  // namespace
