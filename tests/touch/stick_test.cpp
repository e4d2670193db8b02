// The stick: its sectors with their boundaries, drags and taps that drive it, and the keys it
// holds and lets go of, keeping the keyboard's and the pad bridge's.
#include "frontend/touch/arrow_sectors.h"
#include "frontend/touch/obj_left_analog.h"
#include "touch/touch_fixture.h"

namespace {

using hw::ArrowSectors;

// Each arrow covers 135 degrees with both ends included: Right runs from 292.5 through 0 to 67.5,
// Up from 22.5 to 157.5. Where two overlap there is a diagonal, and the boundaries belong to it:
// 67.5 is still up and right, 67.6 is up alone.
TEST(ArrowSectors, each_angle_holds_the_arrows_whose_sectors_include_it) {
  const std::pair<double, ArrowSectors> cases[] = {
      {0, {.right = true}},           {22.4, {.right = true}},
      {22.5, {.up = true, .right = true}}, {67.5, {.up = true, .right = true}},
      {67.6, {.up = true}},           {112.5, {.up = true, .left = true}},
      {157.5, {.up = true, .left = true}}, {157.6, {.left = true}},
      {202.5, {.down = true, .left = true}}, {247.5, {.down = true, .left = true}},
      {270, {.down = true}},          {292.5, {.down = true, .right = true}},
      {337.5, {.down = true, .right = true}}, {337.6, {.right = true}},
  };
  for (const auto& [angle, arrows] : cases) EXPECT_EQ(hw::arrows_at(angle), arrows) << angle;
}

TEST(ArrowSectors, directions_count_counterclockwise_with_y_down) {
  EXPECT_DOUBLE_EQ(hw::direction_to({100, 380}, {150, 380}), 0);
  // Screen y grows downwards, so a point with a smaller y lies above and has to give 90, not 270.
  EXPECT_DOUBLE_EQ(hw::direction_to({100, 380}, {100, 300}), 90);
  EXPECT_DOUBLE_EQ(hw::direction_to({100, 380}, {50, 380}), 180);
  EXPECT_DOUBLE_EQ(hw::direction_to({100, 380}, {100, 400}), 270);
}

struct Stick : test::TouchGame {
  void SetUp() override {
    // The base goes first, because the scheme is created in the game that it sets up.
    TouchGame::SetUp();
    hw::create_stick_scheme(*game);
    frames(1);
  }
  hw::obj_left_analog& stick() { return *game->first<hw::obj_left_analog>(); }
  // A finger that touches the centre and drags to `to`.
  void drag_to(rt::Point to) {
    // The finger goes down on the first call only; later calls move the same finger, so one drag
    // can pass through several points until lift ends it.
    if (!dragging_) finger_down(1, {100, 380});
    dragging_ = true;
    finger_move(1, to);
    frames(1);
  }
  void lift() {
    finger_up(1, {100, 380});
    frames(1);
    dragging_ = false;
  }
  bool dragging_ = false;
};

TEST_F(Stick, a_drag_holds_exactly_the_arrows_of_its_angle_and_lifting_lets_them_go) {
  using rt::key::Up, rt::key::Down, rt::key::Left, rt::key::Right;
  drag_to({150, 380});
  EXPECT_TRUE(held(Right));
  // The offset from the centre: 150 - 100.
  EXPECT_EQ(stick().dir_x, 50);
  drag_to({150, 330});  // up and right
  EXPECT_TRUE(held(Right) && held(Up));
  // The finger is 180 above the centre, but the knob stops 90 away from it.
  drag_to({100, 200});  // straight up, beyond the inner radius: the knob stops at its reach
  EXPECT_TRUE(held(Up));
  EXPECT_FALSE(held(Right)) << "the stick holds only the keys of its angle";
  EXPECT_NEAR(stick().dir_y, -90, 1e-9);
  EXPECT_FALSE(stick().is_inside_diameter);
  // This point is 220 below the centre. It is ignored and not clamped, so Up stays held and Down
  // isn't pressed.
  drag_to({100, 600});  // beyond the reach: ignored
  EXPECT_TRUE(held(Up));
  lift();
  for (int key : {Up, Down, Left, Right}) EXPECT_FALSE(held(key)) << key;
  EXPECT_FALSE(stick().is_using_analog);
  EXPECT_EQ(stick().dir_x, 0);
}

TEST_F(Stick, a_tap_beyond_the_reach_ends_a_drag_after_three_frames_and_the_next_drag_drives_again) {
  drag_to({40, 380});
  ASSERT_TRUE(held(rt::key::Left));
  // A second finger taps far from the stick while the first is still down.
  finger_down(2, {600, 50});
  frames(1);
  finger_up(2, {600, 50});
  frames(1);  // the tap: stores nothing, arms the timer
  // Still the drag's x, not the tap's 600.
  EXPECT_EQ(stick().last_gui_pos_x, 40);
  // Two frames after the tap the key is still held; the third ends the drag.
  frames(2);
  EXPECT_TRUE(held(rt::key::Left));
  frames(1);
  EXPECT_FALSE(stick().is_using_analog);
  EXPECT_FALSE(held(rt::key::Left));
  // The first finger was never lifted, so this is a plain move to a new point, without a new
  // touch.
  drag_to({40, 370});
  EXPECT_TRUE(held(rt::key::Left));
}

TEST_F(Stick, a_tap_inside_drives_the_stick_for_three_frames) {
  // The tap is 50 above the centre, inside the stick, so it means Up.
  finger_down(2, {100, 330});
  frames(1);
  finger_up(2, {100, 330});
  frames(1);
  EXPECT_TRUE(stick().is_inside_diameter);
  // Checks before it advances, so Up must be held in every counted frame and be gone right after
  // the last.
  for (int frame = 0; frame < hw::kStickTapFrames; ++frame) {
    EXPECT_TRUE(held(rt::key::Up)) << frame;
    frames(1);
  }
  EXPECT_FALSE(held(rt::key::Up));
}

TEST_F(Stick, an_idle_stick_leaves_keyboard_and_pad_arrows_held) {
  hold(rt::key::Left);
  frames(3);
  EXPECT_TRUE(held(rt::key::Left));
  release(rt::key::Left);
  game->global.controller = 2;
  game->input().pads().set_supported(true);
  const int pad = game->input().pads().connect(3);
  // The pad number is copied into the lambda, which runs later. An axis value of -1 is up.
  platform.queue([pad](rt::Runtime& r) { r.input().pads().set_axis(pad, rt::PadAxis::LeftY, -1); });
  frames(3);
  EXPECT_TRUE(held(rt::key::Up));
  EXPECT_FALSE(held(rt::key::Left));
}

}  // namespace
