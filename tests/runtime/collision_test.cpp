/*
 * Checks the collision queries and the bounding-box calls against positions worked out by hand.
 * The fixture starts a headless runtime with a few classes and sprites of different mask kinds,
 * and make() places an instance with a given scale and angle. The table tests place a target, ask
 * about it, compare and destroy it before the next case. y grows downward and a positive angle
 * turns counter-clockwise on screen, so a 40x10 strip at (100, 100) turned 90 covers x 100..110
 * and y 60..100.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/collision/collision.h"
#include "support/headless_runtime.h"

namespace {

// The types stay empty because the queries go by class id; the parent named at registration is
// what lets a wall_child answer to a query for wall.
struct Wall : rt::Instance {};
struct WallChild : Wall {};
struct Shot : rt::Instance {};

// An L: the left column and the bottom row of a 4x4 grid.
std::vector<std::uint8_t> l_shape() {
  // Stored row by row, so column c of row r is entry r * 4 + c: column 2 of row 3 is entry 14 and
  // set, column 2 of row 0 is entry 2 and empty.
  return {1, 0, 0, 0,  //
          1, 0, 0, 0,  //
          1, 0, 0, 0,  //
          1, 1, 1, 1};
}

struct Collision : ::testing::Test {
  test::HeadlessRuntime h;
  rt::Runtime& runtime = h.runtime;
  rt::ClassId wall = 0, wall_child = 0, shot = 0;
  rt::SpriteId pixel = 0, box = 0, turning_box = 0, disc = 0, ring = 0, ell = 0, bar = 0;

  void SetUp() override {
    wall = runtime.classes().add<Wall, rt::Instance>("wall");
    wall_child = runtime.classes().add<WallChild, Wall>("wall_child");
    shot = runtime.classes().add<Shot, rt::Instance>("shot");
    auto& sprites = runtime.sprites();
    // No size or bbox is given; the cases count on a 1x1 default, which scales of 40 and 10
    // stretch into a 40x10 strip.
    pixel = sprites.add({.name = "spr_pixel", .mask = rt::MaskKind::RotatedRectangle});
    // bbox names the first and last pixel, both included, so 0..19 spans 20 units, not 19. No mask
    // is named either: this default kind stays an upright box over its bounds when turned, unlike
    // spr_box_turning.
    box = sprites.add({.name = "spr_box", .width = 20, .height = 10, .bbox = {0, 0, 19, 9}});
    turning_box = sprites.add({.name = "spr_box_turning", .width = 20, .height = 10,
                               .mask = rt::MaskKind::RotatedRectangle, .bbox = {0, 0, 19, 9}});
    disc = sprites.add({.name = "spr_disc", .width = 20, .height = 10, .xorigin = 10, .yorigin = 5,
                        .mask = rt::MaskKind::Ellipse, .bbox = {0, 0, 19, 9}});
    ring = sprites.add({.name = "spr_ring", .width = 40, .height = 40, .xorigin = 20, .yorigin = 20,
                        .mask = rt::MaskKind::Ring, .bbox = {0, 0, 39, 39}, .ring_hole_radius = 10});
    ell = sprites.add({.name = "spr_ell", .width = 4, .height = 4, .frames = 2, .mask = rt::MaskKind::Precise,
                       .bbox = {0, 0, 3, 3}, .pixel_masks = {l_shape(), std::vector<std::uint8_t>(16, 1)}});
    bar = sprites.add({.name = "spr_bar", .width = 20, .height = 4, .xorigin = 10, .yorigin = 2,
                       .mask = rt::MaskKind::RotatedRectangle, .bbox = {0, 0, 19, 3}});
    runtime.add_room({.name = "room_test"});
    runtime.start();
  }

  // Sprite, scale and angle are set after create returns, so the queries must read the placement
  // as it stands when they are called.
  rt::Instance* make(rt::ClassId cls, double x, double y, rt::SpriteId sprite, double xscale = 1, double yscale = 1,
                     double angle = 0) {
    rt::Instance* inst = runtime.create(cls, x, y);
    inst->sprite_index = sprite;
    inst->image_xscale = xscale;
    inst->image_yscale = yscale;
    inst->image_angle = angle;
    return inst;
  }
};

// To follow a case by hand, take the point's offset from (100, 100), turn it back by the angle and
// divide by the scale. For the strip turned 30, (135, 85) comes back to about (37.8, 4.5), inside
// 40x10, and (130, 105) to about (23.5, 19.3), below it.
TEST_F(Collision, points_meet_stretched_mirrored_and_turned_masks) {
  // The two boxes turned 45 part ways at (101, 88): turned back, its offset is about (9.2, -7.8),
  // outside the 20x10 box, yet the point lies within the turned box's bounds of y 85.9 to 107.1.
  struct Case {
    std::string name;
    rt::SpriteId Collision::*sprite;
    double xscale, yscale, angle, px, py;
    bool inside;
  };
  // Every mask stands at (100, 100).
  const std::vector<Case> cases = {
      {"stretched pixel, far corner", &Collision::pixel, 40, 10, 0, 139.5, 109.5, true},
      {"stretched pixel, past its end", &Collision::pixel, 40, 10, 0, 140.5, 105, false},
      {"pixel turned upright", &Collision::pixel, 40, 10, 90, 105, 70, true},
      {"pixel turned upright, where it lay", &Collision::pixel, 40, 10, 90, 120, 105, false},
      {"pixel turned 30, along its length", &Collision::pixel, 40, 10, 30, 135, 85, true},
      {"pixel turned 30, where it lay", &Collision::pixel, 40, 10, 30, 130, 105, false},
      {"box mirrored left", &Collision::box, -1, 1, 0, 90, 105, true},
      {"box mirrored, where it stood", &Collision::box, -1, 1, 0, 110, 105, false},
      {"box flipped up and stretched", &Collision::box, 1, -2, 0, 110, 85, true},
      {"box flipped, where it stood", &Collision::box, 1, -2, 0, 110, 105, false},
      {"axis box turned 45 covers its bounds", &Collision::box, 1, 1, 45, 101, 88, true},
      {"turning box turned 45 leaves them", &Collision::turning_box, 1, 1, 45, 101, 88, false},
      {"turning box turned 45, inside", &Collision::turning_box, 1, 1, 45, 110, 95, true},
      {"ellipse stretched and turned upright", &Collision::disc, 2, 1, 90, 100, 82, true},
      {"ellipse turned, where its length lay", &Collision::disc, 2, 1, 90, 118, 100, false},
      {"ring hole", &Collision::ring, 1, 1, 0, 100, 100, false},
      {"ring band", &Collision::ring, 1, 1, 0, 115, 100, true},
      {"ring outside", &Collision::ring, 1, 1, 0, 125, 100, false},
      {"ring stretched: its hole grows too", &Collision::ring, 2, 1, 0, 115, 100, false},
      {"ring stretched band", &Collision::ring, 2, 1, 0, 130, 100, true},
      {"precise L, its column", &Collision::ell, 10, 10, 0, 105, 105, true},
      {"precise L, its empty corner", &Collision::ell, 10, 10, 0, 125, 105, false},
      {"precise L, its row", &Collision::ell, 10, 10, 0, 125, 135, true},
      {"precise L mirrored, its column", &Collision::ell, -10, 10, 0, 95, 105, true},
      {"precise L mirrored, its empty corner", &Collision::ell, -10, 10, 0, 65, 105, false},
      {"precise L mirrored, its row", &Collision::ell, -10, 10, 0, 65, 135, true},
      {"precise L turned 90, its column lies flat", &Collision::ell, 10, 10, 90, 120, 95, true},
      {"precise L turned 90, its empty corner", &Collision::ell, 10, 10, 90, 120, 75, false},
      {"precise L turned 90, its row stands up", &Collision::ell, 10, 10, 90, 135, 65, true},
  };
  // Each target must go before the next is made: they share one position and the earliest made
  // wins a query, so a leftover would be found in place of w.
  for (const Case& c : cases) {
    rt::Instance* w = make(wall, 100, 100, this->*c.sprite, c.xscale, c.yscale, c.angle);
    EXPECT_EQ(rt::collision_point(runtime, c.px, c.py, wall) == w, c.inside) << c.name;
    runtime.destroy(*w);
  }
}

TEST_F(Collision, precise_masks_use_the_current_frame_and_can_be_taken_as_their_box) {
  rt::Instance* w = make(wall, 100, 100, ell, 10, 10);
  // Offset (25, 5) divided by the scale of 10 is column 2, row 0: empty in the L, but inside the
  // bounding box, which is what passing false asks for.
  EXPECT_EQ(rt::collision_point(runtime, 125, 105, wall), nullptr);
  EXPECT_EQ(rt::collision_point(runtime, 125, 105, wall, false), w);
  // The fraction is dropped, not rounded: rounding 1.5 up to 2 would wrap to the L and miss.
  w->image_index = 1.5;  // frame 1 is solid everywhere
  EXPECT_EQ(rt::collision_point(runtime, 125, 105, wall), w);
  w->image_index = 2;  // wraps to frame 0
  EXPECT_EQ(rt::collision_point(runtime, 125, 105, wall), nullptr);
}

TEST_F(Collision, shapes_meet_turned_ring_and_precise_masks_only_where_they_really_overlap) {
  struct Case {
    std::string name;
    rt::SpriteId Collision::*sprite;
    double xscale, yscale, angle;
    std::function<rt::Instance*(Collision&)> query;
    bool meets;
  };
  // The returned query keeps copies of the coordinates, since the parameters are gone by the time
  // the loop runs it; the fixture is passed in at the call.
  auto line = [](double x1, double y1, double x2, double y2) {
    return [=](Collision& f) { return rt::collision_line(f.runtime, x1, y1, x2, y2, f.wall); };
  };
  // Corners may come in any order: (95, 120) and (85, 108) must be read as x 85..95, y 108..120,
  // which overlaps the mirrored box at x 80..100, y 100..110.
  auto rect = [](double x1, double y1, double x2, double y2) {
    return [=](Collision& f) { return rt::collision_rectangle(f.runtime, x1, y1, x2, y2, f.wall); };
  };
  auto circle = [](double x, double y, double r) {
    return [=](Collision& f) { return rt::collision_circle(f.runtime, x, y, r, f.wall); };
  };
  // Every mask stands at (100, 100).
  const std::vector<Case> cases = {
      {"line across the turned strip's bounds only", &Collision::pixel, 40, 10, 30, line(100, 70, 110, 70), false},
      {"line across the turned strip", &Collision::pixel, 40, 10, 30, line(120, 70, 120, 110), true},
      {"line ending before the strip", &Collision::pixel, 40, 10, 0, line(90, 90, 99, 99), false},
      {"corners given in any order", &Collision::box, -1, 1, 0, rect(95, 120, 85, 108), true},
      {"rectangle beside the mirrored box", &Collision::box, -1, 1, 0, rect(101, 100, 110, 110), false},
      {"rectangle in the ring's hole", &Collision::ring, 1, 1, 0, rect(95, 95, 105, 105), false},
      {"rectangle over the ring's band", &Collision::ring, 1, 1, 0, rect(95, 95, 112, 105), true},
      {"circle in the ring's hole", &Collision::ring, 1, 1, 0, circle(102, 100, 7), false},
      {"circle reaching the band", &Collision::ring, 1, 1, 0, circle(102, 100, 9), true},
      {"circle in the L's empty corner", &Collision::ell, 10, 10, 0, circle(125, 115, 9), false},
      {"circle reaching the L's row", &Collision::ell, 10, 10, 0, circle(125, 115, 16), true},
      {"line through the L's empty corner", &Collision::ell, 10, 10, 0, line(115, 100, 140, 125), false},
      {"line clipping the turned L's row", &Collision::ell, 10, 10, 90, line(136, 50, 136, 62), true},
      {"zero-radius circle is a point", &Collision::disc, 1, 1, 0, circle(100, 100, 0), true},
  };
  // The circle cases turn on small margins. At (102, 100) radius 7 reaches 9 from the ring's
  // centre, within the hole of 10, while radius 9 reaches 11 and enters the band. From (125, 115)
  // the L's column and row are both 15 away, so radius 9 misses and 16 meets.
  for (const Case& c : cases) {
    rt::Instance* w = make(wall, 100, 100, this->*c.sprite, c.xscale, c.yscale, c.angle);
    EXPECT_EQ(c.query(*this) == w, c.meets) << c.name;
    runtime.destroy(*w);
  }
}

TEST_F(Collision, an_instance_mask_placed_elsewhere_meets_turned_and_precise_masks) {
  struct Case {
    std::string name;
    rt::SpriteId Collision::*target_sprite;
    double target_angle;
    double shot_angle, shot_x, shot_y;
    bool meets;
  };
  // The target stands at (100, 100), scaled 10 for the L and 2 for the ring (hole radius 20, outer 40);
  // the shot is a 20x4 bar turned about its centre.
  const std::vector<Case> cases = {
      {"bar turned 45 beside a box corner", &Collision::box, 0, 45, 93, 93, false},
      {"bar turned -45 into the box corner", &Collision::box, 0, -45, 93, 93, true},
      {"upright bar in the L's empty corner", &Collision::ell, 0, 90, 120, 115, false},
      {"upright bar down onto the L's row", &Collision::ell, 0, 90, 120, 125, true},
      {"bar beside the L turned 90", &Collision::ell, 90, 0, 120, 105, false},
      {"bar onto the L turned 90", &Collision::ell, 90, 0, 120, 98, true},
      {"bar turned 45 in the doubled ring's hole", &Collision::ring, 0, 45, 100, 100, false},
      {"bar reaching the band from the hole", &Collision::ring, 0, 0, 111, 100, true},
      {"upright bar across the ring's band", &Collision::ring, 0, 90, 130, 100, true},
      {"upright bar beside the ring", &Collision::ring, 0, 90, 143, 100, false},
  };
  // In the first two cases the box corner lies about 9.9 from the bar's centre at (93, 93), down
  // the diagonal. Turned -45 the bar points that way and its half-length of 10 just reaches;
  // turned 45 it offers only its half-width of 2.
  for (const Case& c : cases) {
    double scale = c.target_sprite == &Collision::ell ? 10 : c.target_sprite == &Collision::ring ? 2 : 1;
    rt::Instance* w = make(wall, 100, 100, this->*c.target_sprite, scale, scale, c.target_angle);
    rt::Instance* s = make(shot, 0, 0, bar, 1, 1, c.shot_angle);
    EXPECT_EQ(rt::instance_place(*s, c.shot_x, c.shot_y, wall) == w, c.meets) << c.name;
    EXPECT_EQ(rt::place_meeting(*s, c.shot_x, c.shot_y, wall), c.meets) << c.name;
    runtime.destroy(*w);
    runtime.destroy(*s);
  }
}

TEST_F(Collision, two_precise_masks_meet_where_their_pixels_overlap) {
  rt::Instance* w = make(wall, 100, 100, ell, 10, 10);
  rt::Instance* s = make(shot, 0, 0, ell, -10, -10);  // the L turned half round: a column at the right, a row on top
  // The shot now covers x and y 90..130. Its column ends at y 130, where the target's row begins,
  // and its row ends at y 100, where the target's column begins. The masks share edges only, and
  // that does not count as meeting.
  EXPECT_FALSE(rt::place_meeting(*s, 130, 130, wall));  // its row and column fill the target's empty corner
  EXPECT_TRUE(rt::place_meeting(*s, 130, 145, wall));   // its row drops onto the target's row
  // w at (-30, -45) against s at (0, 0) is the same relative offset as s at (130, 145) against w
  // at (100, 100).
  EXPECT_EQ(rt::instance_place(*w, -30, -45, shot), s);  // the same meeting seen from the target
}

TEST_F(Collision, the_first_instance_found_goes_by_creation_order_class_descendants_and_exclusions) {
  // The boxes are 20 wide: child and other cover x 0..20 and plain 5..25, so x 10 lies in all
  // three and x 22 in plain alone.
  rt::Instance* child = make(wall_child, 0, 0, box);
  rt::Instance* plain = make(wall, 5, 0, box);
  rt::Instance* other = make(shot, 0, 0, box);
  make(wall, 8, 0, -1);                            // no sprite, no mask: no shape
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, wall), child);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, wall_child), child);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, rt::kAll), child);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, plain->id()), plain);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, wall, true, child), plain);
  EXPECT_EQ(rt::collision_point(runtime, 22, 5, wall), plain);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, shot), other);
  EXPECT_EQ(rt::instance_place(*child, 0, 0, wall), plain);  // never itself
  EXPECT_EQ(rt::instance_place(*other, 0, 0, rt::kAll), child);
  runtime.destroy(*child);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, wall), plain);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, child->id()), nullptr);
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, 999), nullptr);  // no such class

  rt::Instance* bare = make(shot, 10, 5, -1);
  EXPECT_FALSE(rt::place_meeting(*bare, 10, 5, wall));
  bare->mask_index = box;  // a mask alone gives a shape
  EXPECT_TRUE(rt::place_meeting(*bare, 10, 5, wall));
  // The 1x1 mask shrinks other to the pixel at (0, 0), so (10, 5) misses it although it was made
  // before bare. The box of bare starts exactly at (10, 5), so a point on the left and top edges
  // counts as inside.
  other->mask_index = pixel;  // and it wins over the sprite
  EXPECT_EQ(rt::collision_point(runtime, 10, 5, shot), bare);
}

TEST_F(Collision, bounding_box_and_wholly_outside_the_room) {
  struct Case {
    std::string name;
    rt::SpriteId sprite;
    double x, y, xscale, angle;
    rt::geom::Box bbox;
    bool outside;
  };
  const std::vector<Case> cases = {
      {"box inside", box, 100, 100, 1, 0, {100, 100, 120, 110}, false},
      {"mirrored box", box, 100, 100, -1, 0, {80, 100, 100, 110}, false},
      {"box turned upright", turning_box, 100, 100, 1, 90, {100, 80, 110, 100}, false},
      {"right edge on the room's left edge", box, -20, 100, 1, 0, {-20, 100, 0, 110}, true},
      {"half a pixel in on the left", box, -19.5, 100, 1, 0, {-19.5, 100, 0.5, 110}, false},
      {"mirrored past the left edge", box, 0, 100, -1, 0, {-20, 100, 0, 110}, true},
      {"left edge on the room's right edge", box, 640, 100, 1, 0, {640, 100, 660, 110}, true},
      {"turned out of the top", turning_box, 100, 0, 1, 90, {100, -20, 110, 0}, true},
      {"below the room", box, 100, 480, 1, 0, {100, 480, 120, 490}, true},
      {"no shape, inside", -1, 0, 0, 1, 0, {0, 0, 0, 0}, false},
      {"no shape, just outside", -1, -0.5, 10, 1, 0, {-0.5, 10, -0.5, 10}, true},
  };
  for (const Case& c : cases) {
    rt::Instance* w = make(wall, c.x, c.y, c.sprite, c.xscale, 1, c.angle);
    rt::geom::Box b = rt::bbox_of(*w);
    EXPECT_NEAR(b.left, c.bbox.left, 1e-9) << c.name;
    EXPECT_NEAR(b.top, c.bbox.top, 1e-9) << c.name;
    EXPECT_NEAR(b.right, c.bbox.right, 1e-9) << c.name;
    EXPECT_NEAR(b.bottom, c.bbox.bottom, 1e-9) << c.name;
    // A shape that only touches the room's edge is outside, as with a right edge at 0, and half a
    // pixel further in it is not. An instance without a shape is judged by its position, and there
    // a point on the edge, (0, 0), is still inside.
    EXPECT_EQ(rt::is_outside_room(*w), c.outside) << c.name;
    runtime.destroy(*w);
  }
}

TEST_F(Collision, wholly_outside_goes_by_the_current_room_size) {
  runtime.room_goto(runtime.add_room({.name = "room_small", .width = 100, .height = 50}));
  h.frames(1);
  // The box ends at x 99.5 and y 50, within the 100 by 50 room; the next two start exactly on its
  // right and bottom edges. In a 640 by 480 room none would be outside.
  EXPECT_FALSE(rt::is_outside_room(*make(wall, 79.5, 40, box)));
  EXPECT_TRUE(rt::is_outside_room(*make(wall, 100, 10, box)));
  EXPECT_TRUE(rt::is_outside_room(*make(wall, 10, 50, box)));
}

TEST_F(Collision, degenerate_placements_have_no_shape) {
  // A scale of 0 leaves no width, so even a point on the line the box collapsed to finds nothing.
  rt::Instance* w = make(wall, 100, 100, box, 0, 1);
  EXPECT_EQ(rt::collision_point(runtime, 100, 105, wall), nullptr);
  w->image_xscale = 1;
  w->image_angle = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(rt::collision_rectangle(runtime, 0, 0, 640, 480, wall), nullptr);
  w->image_angle = 0;
  EXPECT_EQ(rt::collision_line(runtime, -1e300, 105, 1e300, 105, wall), w);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rt::collision_point(runtime, nan, 105, wall), nullptr);
  EXPECT_EQ(rt::collision_rectangle(runtime, nan, nan, nan, nan, wall), nullptr);
  EXPECT_EQ(rt::collision_line(runtime, -inf, 105, inf, 105, wall), nullptr);
  EXPECT_EQ(rt::collision_circle(runtime, 110, 105, nan, wall), nullptr);
  w->sprite_index = ell;
  w->image_xscale = w->image_yscale = 10;
  EXPECT_EQ(rt::collision_line(runtime, 100.5, -1e300, 100.5, 1e300, wall), w);  // precise, through its column
  EXPECT_EQ(rt::collision_rectangle(runtime, nan, 0, 640, 480, wall), nullptr);
  // Far out, adding one pixel to a coordinate changes nothing: sampling the mask must still end.
  w->x = w->y = 1e17;
  // Doubles near 1e17 are 16 apart, so adding 1 is rounded away and a loop stepping by one pixel
  // would never reach its end. The result is not compared: returning at all is the test.
  rt::collision_circle(runtime, 1e17 + 64, 1e17 + 64, 30, wall);
  EXPECT_EQ(rt::collision_circle(runtime, 1e17 - 300, 1e17, 30, wall), nullptr);
}

}  // namespace
