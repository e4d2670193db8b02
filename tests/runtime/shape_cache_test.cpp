#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/collision/collision.h"
#include "support/headless_runtime.h"

namespace {

struct Thing : rt::Instance {};

struct ShapeCache : ::testing::Test {
  test::HeadlessRuntime h;
  rt::Runtime& runtime = h.runtime;
  rt::ClassId thing = 0;
  rt::SpriteId bar = 0, square = 0, checker = 0;

  void SetUp() override {
    thing = runtime.classes().add<Thing, rt::Instance>("thing");
    auto& sprites = runtime.sprites();
    bar = sprites.add({.name = "spr_bar", .width = 6, .height = 40, .xorigin = 3, .yorigin = 20,
                       .mask = rt::MaskKind::RotatedRectangle, .bbox = {0, 0, 5, 39}});
    square = sprites.add({.name = "spr_square", .width = 10, .height = 10, .xorigin = 5, .yorigin = 5,
                          .mask = rt::MaskKind::RotatedRectangle, .bbox = {0, 0, 9, 9}});
    // Frame 0 solid on its left half only, frame 1 on its right half only.
    std::vector<std::uint8_t> left(16, 0), right(16, 0);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) (c < 2 ? left : right)[static_cast<std::size_t>(r * 4 + c)] = 1;
    checker = sprites.add({.name = "spr_halves", .width = 4, .height = 4, .frames = 2, .mask = rt::MaskKind::Precise,
                           .bbox = {0, 0, 3, 3}, .pixel_masks = {left, right}});
    runtime.add_room({.name = "room_test"});
    runtime.start();
  }
};

// What the instance's shape should be now, built afresh.
rt::geom::Box fresh_bounds(const rt::Instance& inst) {
  auto shape = rt::collision::shape_of(inst);
  return shape ? rt::collision::bounds_of(*shape) : rt::geom::Box{inst.x, inst.y, inst.x, inst.y};
}

void expect_same_box(const rt::geom::Box& a, const rt::geom::Box& b) {
  EXPECT_DOUBLE_EQ(a.left, b.left);
  EXPECT_DOUBLE_EQ(a.top, b.top);
  EXPECT_DOUBLE_EQ(a.right, b.right);
  EXPECT_DOUBLE_EQ(a.bottom, b.bottom);
}

TEST_F(ShapeCache, follows_every_change_of_pose) {
  struct Case {
    std::string what;
    std::function<void(rt::Instance&)> change;
  };
  const std::vector<Case> cases = {
      {"x", [](rt::Instance& i) { i.x += 7; }},
      {"y", [](rt::Instance& i) { i.y -= 3; }},
      {"angle", [](rt::Instance& i) { i.image_angle += 30; }},
      {"xscale", [](rt::Instance& i) { i.image_xscale = -2; }},
      {"yscale", [](rt::Instance& i) { i.image_yscale = 0.5; }},
      {"sprite", [this](rt::Instance& i) { i.sprite_index = square; }},
      {"frame", [](rt::Instance& i) { i.image_index = 1; }},
      {"mask", [this](rt::Instance& i) { i.mask_index = square; }},
      {"mask sprite replaced", [this](rt::Instance& i) {
         runtime.sprites().add({.name = "spr_halves", .width = 8, .height = 8, .xorigin = 4, .yorigin = 4,
                                .bbox = {0, 0, 7, 7}});
         i.image_index = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Instance* inst = runtime.create(thing, 100, 100);
    inst->sprite_index = c.what == "frame" || c.what == "mask sprite replaced" ? checker : bar;
    inst->image_xscale = 4;
    inst->image_yscale = 4;
    rt::bbox_of(*inst);  // cached for the first pose
    const bool left_half_before = rt::collision_point(runtime, 102, 104, thing) == inst;
    c.change(*inst);
    expect_same_box(rt::bbox_of(*inst), fresh_bounds(*inst));
    // The exact shape follows too, not only its bounds: probe a line of points across it.
    auto fresh = rt::collision::shape_of(*inst);
    for (double px = 60; px <= 140; px += 2.5) {
      const bool expected = fresh && rt::collision::contains(*fresh, {px, 100});
      EXPECT_EQ(rt::collision_point(runtime, px, 100, thing) == inst, expected) << "at x " << px;
    }
    if (c.what == "frame") {
      EXPECT_NE(left_half_before, rt::collision_point(runtime, 102, 104, thing) == inst);
    }
    runtime.destroy(*inst);
    h.frames(1);
  }
}

// Two squares turned by 45 degrees, corner to corner along x: they meet while the centres are
// nearer than both reaches together, and an axis-aligned rectangle mask reaches sqrt 2 farther.
TEST_F(ShapeCache, meetings_right_at_the_edge_of_the_reach) {
  const double reach = 5 * std::numbers::sqrt2;
  rt::SpriteId box_mask = runtime.sprites().add({.name = "spr_box_mask", .width = 10, .height = 10, .xorigin = 5,
                                                 .yorigin = 5, .bbox = {0, 0, 9, 9}});
  struct Case {
    rt::SpriteId sprite;
    double dx, dy;
    bool meets;
  };
  const double edge = 2 * reach;
  const std::vector<Case> cases = {
      {square, edge - 1e-6, 0, true},
      {square, edge + 1e-6, 0, false},
      {square, -(edge - 1e-6), 0, true},
      // The rectangle mask is the box around the turned square: its corners lie diagonally out,
      // 2 * reach * sqrt 2 apart here.
      {box_mask, edge - 1e-6, edge - 1e-6, true},
      {box_mask, edge + 1e-6, edge + 1e-6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    rt::Instance* a = runtime.create(thing, 200, 200);
    rt::Instance* b = runtime.create(thing, 200 + c.dx, 200 + c.dy);
    for (rt::Instance* i : {a, b}) {
      i->sprite_index = c.sprite;
      i->image_angle = 45;
    }
    auto sa = rt::collision::shape_of(*a), sb = rt::collision::shape_of(*b);
    EXPECT_EQ(rt::collision::overlaps(*sa, *sb), c.meets);  // the exact test agrees with the table
    EXPECT_EQ(rt::place_meeting(*a, a->x, a->y, thing), c.meets);
    EXPECT_EQ(rt::place_meeting(*b, b->x, b->y, b->id()), false);  // never itself
    EXPECT_EQ(rt::place_meeting(*a, a->x, a->y, b->id()), c.meets);
    // Asked from a place the instance is not at: its own shape is built there.
    a->x = -500;
    EXPECT_EQ(rt::place_meeting(*a, 200, 200, thing), c.meets);
    runtime.destroy(*a);
    runtime.destroy(*b);
    h.frames(1);
  }
}

}  // namespace
