/*
 * Checks fingers as the runtime tracks them: on-screen virtual keys that hold a keyboard key, and
 * the fixed set of finger slots. Finger events are queued, taken in by one stepped frame and then
 * read back through the key and touch queries. Events name a finger by its id while the queries
 * use a slot number, and slots are handed out in order of touch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/headless_runtime.h"

namespace {

using rt::Input;
namespace key = rt::key;

struct TouchFrames : ::testing::Test {
  test::HeadlessRuntime h;
  Input& in = h.runtime.input();
  TouchFrames() { h.runtime.add_room({.name = "room"}); }
  void frame(std::function<void(Input&)> events = {}) {
    if (events) h.platform.queue([events](rt::Runtime& r) { events(r.input()); });
    h.runtime.step();
  }
};

TEST_F(TouchFrames, a_virtual_key_holds_its_key_while_a_finger_lies_on_it) {
  // The button covers x from 565 to 613 and y from 360 to 408, so 580,380 and 590,390 lie on it
  // and 100,100 does not.
  int button = in.add_virtual_key(565, 360, 48, 48, key::Z);
  frame([](Input& i) { i.finger_down(7, {580, 380}); });
  EXPECT_TRUE(in.key_pressed(key::Z));
  frame([](Input& i) { i.finger_down(8, {590, 390}); });  // a second finger on it changes nothing
  EXPECT_TRUE(in.key_held(key::Z));
  EXPECT_FALSE(in.key_pressed(key::Z));
  frame([](Input& i) { i.finger_up(7, {580, 380}); });
  // Finger 8 is still on the button, so lifting finger 7 does not let go of the key.
  EXPECT_TRUE(in.key_held(key::Z));
  frame([](Input& i) { i.finger_move(8, {100, 100}); });  // slid off
  EXPECT_TRUE(in.key_released(key::Z));

  // Sliding onto the button presses the key just as touching down on it does.
  frame([](Input& i) { i.finger_move(8, {580, 380}); });
  EXPECT_TRUE(in.key_pressed(key::Z));
  EXPECT_TRUE(in.remove_virtual_key(button));
  // No frame runs in between: removal drops the hold at once, even with a finger still on the
  // button. A second removal finds nothing and gives false.
  EXPECT_FALSE(in.key_held(key::Z));
  EXPECT_FALSE(in.remove_virtual_key(button));
}

TEST_F(TouchFrames, a_virtual_key_letting_go_keeps_the_players_physical_key) {
  in.add_virtual_key(0, 0, 10, 10, key::X);
  frame([](Input& i) {
    i.key_down(key::X);
    i.finger_down(1, {5, 5});
  });
  frame([](Input& i) { i.finger_up(1, {5, 5}); });
  EXPECT_TRUE(in.key_held(key::X));
}

TEST_F(TouchFrames, four_fingers_take_slots_in_touch_order_and_a_fifth_is_ignored) {
  frame([](Input& i) {
    for (int f = 0; f < 5; ++f) i.finger_down(100 + f, {10.0 * f, 20});
  });
  for (int slot = 0; slot < rt::Touch::kFingerSlots; ++slot) {
    EXPECT_TRUE(in.touch().pressed(slot));
    EXPECT_DOUBLE_EQ(in.touch().position(slot).x, 10.0 * slot);
  }
  // Finger 101 frees slot 1 before 104 moves, yet a move does not claim a free slot; only a touch
  // down does. Slot 3 keeps finger 103 at x = 30.
  frame([](Input& i) {
    i.finger_up(101, {10, 20});
    i.finger_move(104, {300, 300});  // the ignored finger has no slot to move
  });
  EXPECT_TRUE(in.touch().released(1));
  EXPECT_TRUE(in.touch().held(3));
  EXPECT_DOUBLE_EQ(in.touch().position(3).x, 30);
  frame([](Input& i) { i.finger_down(200, {1, 2}); });  // the freed slot is reused
  EXPECT_TRUE(in.touch().pressed(1));
  // A slot number past the last one reads as not held.
  EXPECT_FALSE(in.touch().held(7));
}

}  // namespace
