// Built-in motion and image animation, run by the frame between the step and the end step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/headless_runtime.h"

namespace {

// Has no events of its own, so whatever moves it is the built-in motion.
struct Body : rt::Instance {};

// The numbers give the order away. With friction 1, speed 3 drops to 2 and then 1 before each
// move, so x ends at 3; moving first would give 5. Gravity 0.5 likewise moves 0.5 and then 1,
// making 1.5.
TEST(Motion, friction_then_gravity_then_position_and_speed_follows_its_parts) {
  struct Case {
    std::string name;
    std::function<void(rt::Instance&)> set;
    int frames;
    // Degrees run counterclockwise while y grows downwards, so a motion of (-3, 3), left and down,
    // has direction 225.
    double x, y, speed, direction;
  };
  const std::vector<Case> cases = {
      {"direction 90 is up", [](rt::Instance& b) { b.set_motion(90, 2); }, 1, 0, -2, 2, 90},
      {"hspeed and vspeed give speed and direction",
       [](rt::Instance& b) {
         b.set_hspeed(-3);
         b.set_vspeed(3);
       },
       1, -3, 3, std::hypot(3, 3), 225},
      {"friction slows before the move", [](rt::Instance& b) { b.set_motion(0, 3), b.friction = 1; }, 2, 3, 0, 1, 0},
      {"friction stops and never reverses", [](rt::Instance& b) { b.set_motion(0, 0.5), b.friction = 1; }, 3, 0, 0, 0, 0},
      {"gravity adds before the move", [](rt::Instance& b) { b.gravity = 0.5; }, 2, 0, 1.5, 1, 270},
      {"direction wraps into 0-360", [](rt::Instance& b) { b.set_motion(-90, 1); }, 1, 0, 1, 1, 270},
  };
  for (const Case& c : cases) {
    // A fresh runtime for each case keeps one body's motion out of the next.
    test::HeadlessRuntime h;
    h.runtime.classes().add<Body, rt::Instance>("body");
    h.runtime.add_room({.name = "room_a"});
    h.runtime.start();
    rt::Instance& b = *h.runtime.create<Body>();
    c.set(b);
    h.frames(c.frames);
    EXPECT_NEAR(b.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(b.y, c.y, 1e-9) << c.name;
    EXPECT_NEAR(b.speed(), c.speed, 1e-9) << c.name;
    EXPECT_NEAR(b.direction(), c.direction, 1e-9) << c.name;
    // Holds because the last move used the final speed, friction and gravity having been applied
    // before it.
    EXPECT_NEAR(b.xprevious, b.x - b.hspeed(), 1e-9) << c.name << ": last frame's position";
  }
}

TEST(Motion, image_index_advances_by_image_speed_and_wraps_both_ways) {
  test::HeadlessRuntime h;
  h.runtime.classes().add<Body, rt::Instance>("body");
  rt::SpriteId three = h.runtime.sprites().add({.name = "spr_three", .width = 4, .height = 4, .frames = 3});
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  rt::Instance& forward = *h.runtime.create<Body>();
  rt::Instance& backward = *h.runtime.create<Body>();
  forward.sprite_index = backward.sprite_index = three;
  forward.image_speed = 0.5;
  backward.image_speed = -1;
  // With 3 frames, 7 * 0.5 = 3.5 wraps to 0.5, and 7 * -1 = -7 wraps up to 2.
  h.frames(7);
  EXPECT_NEAR(forward.image_index, 0.5, 1e-9);
  EXPECT_NEAR(backward.image_index, 2, 1e-9);
}

}  // namespace
