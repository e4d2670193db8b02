/*
 * Checks how key events fed at a frame's poll become the held, pressed and released flags that
 * game code reads. The tests go through frame(), which queues the events on the headless platform,
 * steps the runtime once and samples one key. Key state carries over between frames of a test, so
 * each expectation depends on the frames before it. Physical and simulated presses are fed through
 * separate calls because one key can be held by both at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless_runtime.h"

namespace {

using rt::Input;
namespace key = rt::key;

// Comparing all three flags at once makes an unexpected extra edge fail a test just as a missing
// one does.
struct Reading {
  bool held, pressed, released;
  bool operator==(const Reading&) const = default;
};

struct KeyFrames : ::testing::Test {
  test::HeadlessRuntime h;
  KeyFrames() { h.runtime.add_room({.name = "room"}); }

  // Runs one frame with `events` fed at its poll, then reads `code` as the frame's code saw it.
  Reading frame(int code, std::function<void(Input&)> events = {}) {
    // The queued lambda holds its own copy of the callback, because it runs later, inside the
    // step.
    if (events) h.platform.queue([events](rt::Runtime& r) { events(r.input()); });
    h.runtime.step();
    const Input& in = h.runtime.input();
    return {in.key_held(code), in.key_pressed(code), in.key_released(code)};
  }
};

TEST_F(KeyFrames, held_pressed_released_across_frames) {
  EXPECT_EQ(frame(key::Z, [](Input& in) { in.key_down(key::Z); }), (Reading{true, true, false}));
  EXPECT_EQ(frame(key::Z), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Z, [](Input& in) { in.key_up(key::Z); }), (Reading{false, false, true}));
  EXPECT_EQ(frame(key::Z), (Reading{false, false, false}));
}

TEST_F(KeyFrames, press_and_release_in_one_frame_reads_pressed_then_released) {
  // The key is already up when the frame ends, so it reads pressed but not held, and its release
  // edge waits for the next frame.
  EXPECT_EQ(frame(key::Enter,
                  [](Input& in) {
                    in.key_down(key::Enter);
                    in.key_up(key::Enter);
                  }),
            (Reading{false, true, false}));
  EXPECT_EQ(frame(key::Enter), (Reading{false, false, true}));
  EXPECT_EQ(frame(key::Enter), (Reading{false, false, false}));
}

TEST_F(KeyFrames, release_and_press_again_in_one_frame_reads_a_new_press) {
  frame(key::X, [](Input& in) { in.key_down(key::X); });
  // The key is down both before and after this poll, so comparing end states alone would miss the
  // new press. The release in between is not reported.
  EXPECT_EQ(frame(key::X,
                  [](Input& in) {
                    in.key_up(key::X);
                    in.key_down(key::X);
                  }),
            (Reading{true, true, false}));
}

TEST_F(KeyFrames, simulated_release_never_cancels_a_physical_hold) {
  frame(key::Enter, [](Input& in) {
    in.key_down(key::Enter);
    in.simulate_press(key::Enter);
  });
  // Two holds are active here. Dropping the simulated one leaves the physical one, so no release
  // edge shows until key_up.
  EXPECT_EQ(frame(key::Enter, [](Input& in) { in.simulate_release(key::Enter); }), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Enter, [](Input& in) { in.key_up(key::Enter); }), (Reading{false, false, true}));
}

TEST_F(KeyFrames, physical_release_never_cancels_a_simulated_hold) {
  frame(key::Up, [](Input& in) { in.simulate_press(key::Up); });
  EXPECT_EQ(frame(key::Up, [](Input& in) { in.key_down(key::Up); }), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Up, [](Input& in) { in.key_up(key::Up); }), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Up, [](Input& in) { in.simulate_release(key::Up); }), (Reading{false, false, true}));
}

TEST_F(KeyFrames, either_side_of_a_modifier_holds_its_sideless_code) {
  EXPECT_EQ(frame(key::Shift, [](Input& in) { in.key_down(key::LeftShift); }), (Reading{true, true, false}));
  // Shift is already down through the left side, so the second side adds no new press. It reads
  // released only when the last side goes up.
  EXPECT_EQ(frame(key::Shift, [](Input& in) { in.key_down(key::RightShift); }), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Shift, [](Input& in) { in.key_up(key::LeftShift); }), (Reading{true, false, false}));
  EXPECT_EQ(frame(key::Shift, [](Input& in) { in.key_up(key::RightShift); }), (Reading{false, false, true}));
  EXPECT_TRUE(h.runtime.input().key_released(key::RightShift));
  EXPECT_FALSE(h.runtime.input().key_held(key::Alt));
}

TEST_F(KeyFrames, losing_focus_lets_go_of_physical_keys_only) {
  frame(key::A, [](Input& in) {
    in.key_down(key::A);
    in.key_down(key::D);
    in.simulate_press(key::D);
  });
  frame(key::A, [](Input& in) { in.release_physical_keys(); });
  // A had only its physical hold and is released; D had a simulated hold as well, which keeps it
  // down.
  EXPECT_TRUE(h.runtime.input().key_released(key::A));
  EXPECT_TRUE(h.runtime.input().key_held(key::D));
}

TEST_F(KeyFrames, codes_outside_the_table_are_ignored) {
  for (int code : {-1, 256, 100000}) {
    EXPECT_EQ(frame(code, [code](Input& in) {
                in.key_down(code);
                in.simulate_press(code);
              }),
              (Reading{false, false, false}))
        << code;
  }
}

}  // namespace
