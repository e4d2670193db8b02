/*
 * Checks the shape geometry used for collisions: the map from sprite space to the world, then
 * overlap, enclosure and point containment for polygons and ellipses. The helpers build turned
 * shapes with that same map, so if the first test fails, the results of the turned cases below
 * mean little. Overlap treats shapes that merely touch as apart, while point containment counts
 * the boundary as inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/collision/geometry.h"

namespace {

using namespace rt::geom;

// The box is built around (0, 0) and then moved, so it turns about its own centre.
Polygon turned_box(double cx, double cy, double half_w, double half_h, double angle) {
  return transformed(make_box(-half_w, -half_h, half_w, half_h), sprite_to_world({cx, cy}, {}, {1, 1}, angle));
}
// An ellipse is stored as a map of the unit circle, with the radii as the scale.
Ellipse ellipse(double cx, double cy, double rx, double ry, double angle) {
  return {sprite_to_world({cx, cy}, {}, {rx, ry}, angle)};
}

TEST(CollisionGeometry, sprite_map_turns_counterclockwise_on_screen_and_mirrors_with_negative_scale) {
  struct Case {
    Vec2 scale;
    double angle;
    Vec2 local, world;
  };
  // For the stretched case, (1, 1) first becomes (2, 3), and a turn by 90 sends (x, y) to (y, -x),
  // which gives (3, -2). Turning first would give (2, -3).
  const std::vector<Case> cases = {
      {{1, 1}, 90, {10, 0}, {0, -10}},    // right turns to up on a y-down screen
      {{1, 1}, 180, {10, 5}, {-10, -5}},
      {{-1, 1}, 0, {10, 5}, {-10, 5}},    // mirrored about the origin's vertical
      {{2, 3}, 90, {1, 1}, {3, -2}},      // stretched first, then turned
      {{1, 1}, 45, {1, 0}, {0.7071067811865476, -0.7071067811865476}},
  };
  for (const Case& c : cases) {
    Vec2 got = sprite_to_world({0, 0}, {0, 0}, c.scale, c.angle).apply(c.local);
    EXPECT_NEAR(got.x, c.world.x, 1e-12) << c.angle;
    EXPECT_NEAR(got.y, c.world.y, 1e-12) << c.angle;
  }
  // The round trip mixes an offset origin, a mirrored and uneven scale and a turn, so an inverse
  // that undoes the steps in the wrong order shows up. Neither scale may be zero, or there would
  // be no inverse.
  Affine m = sprite_to_world({5, 7}, {3, 2}, {-2, 0.5}, 33);
  Vec2 back = m.inverse().apply(m.apply({4, -9}));
  EXPECT_NEAR(back.x, 4, 1e-12);
  EXPECT_NEAR(back.y, -9, 1e-12);
}

TEST(CollisionGeometry, polygons_meet_by_separating_axes_and_touching_is_not_meeting) {
  struct Case {
    std::string name;
    Polygon a, b;
    bool meet;
  };
  // The diamond's edge is where |x| + |y| = 5 * sqrt(2), about 7.07: the corner (4, 4) sums to 8
  // and stays clear, (3, 3) sums to 6 and is inside. The parallel strips are 3 * cos(30), about
  // 2.6, apart across their width, more than the 2 their half heights cover. Collinear segments
  // and equal points share no more than a touch on an axis, so they do not meet.
  const std::vector<Case> cases = {
      {"overlapping boxes", make_box(0, 0, 10, 10), make_box(5, 5, 15, 15), true},
      {"boxes sharing an edge", make_box(0, 0, 10, 10), make_box(10, 0, 20, 10), false},
      {"box inside box", make_box(0, 0, 10, 10), make_box(2, 2, 3, 3), true},
      // a diamond whose bounding boxes overlap the box's corner but whose edge stays clear
      {"diamond beside a corner", turned_box(0, 0, 5, 5, 45), make_box(4, 4, 10, 10), false},
      {"diamond into a corner", turned_box(0, 0, 5, 5, 45), make_box(3, 3, 10, 10), true},
      {"thin turned strips crossing", turned_box(0, 0, 50, 1, 30), turned_box(0, 0, 50, 1, -60), true},
      {"parallel turned strips apart", turned_box(0, 0, 50, 1, 30), turned_box(0, 3, 50, 1, 30), false},
      {"segment through a box", make_segment({-5, 5}, {15, 5}), make_box(0, 0, 10, 10), true},
      {"segment along an edge", make_segment({-5, 0}, {15, 0}), make_box(0, 0, 10, 10), false},
      {"segment ending short", make_segment({-5, -5}, {-1, 3}), make_box(0, 0, 10, 10), false},
      {"crossing segments", make_segment({0, 0}, {10, 10}), make_segment({0, 10}, {10, 0}), true},
      {"collinear segments", make_segment({0, 0}, {10, 0}), make_segment({5, 0}, {15, 0}), false},
      {"point inside a box", make_point({5, 5}), make_box(0, 0, 10, 10), true},
      {"two equal points", make_point({5, 5}), make_point({5, 5}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlaps(c.a, c.b), c.meet) << c.name;
    // The answer must not depend on which shape comes first.
    EXPECT_EQ(overlaps(c.b, c.a), c.meet) << c.name << " (swapped)";
  }
}

TEST(CollisionGeometry, ellipses_meet_polygons_and_each_other) {
  struct PolyCase {
    std::string name;
    Polygon p;
    Ellipse e;
    bool meet;
  };
  // The corner (7.2, 7.2) is about 10.18 from the centre and (7, 7) about 9.90, on either side of
  // the radius 10. The ellipse turned by 45 has its long axis towards (10, -10), up and right on
  // screen; that point is 14.1 along it, within 20, while (10, 10) is 14.1 across it, far beyond
  // 2.
  const std::vector<PolyCase> poly_cases = {
      {"box corner outside a circle", make_box(7.2, 7.2, 20, 20), make_circle({0, 0}, 10), false},
      {"box corner inside a circle", make_box(7, 7, 20, 20), make_circle({0, 0}, 10), true},
      {"circle inside a big box", make_box(-50, -50, 50, 50), make_circle({0, 0}, 10), true},
      {"segment missing a wide ellipse", make_segment({-30, 6}, {30, 6}), ellipse(0, 0, 20, 5, 0), false},
      {"segment meeting it turned upright", make_segment({-30, 6}, {30, 6}), ellipse(0, 0, 20, 5, 90), true},
      {"point in a turned ellipse", make_point({10, -10}), ellipse(0, 0, 20, 2, 45), true},
      {"point beside a turned ellipse", make_point({10, 10}), ellipse(0, 0, 20, 2, 45), false},
  };
  for (const PolyCase& c : poly_cases) EXPECT_EQ(overlaps(c.p, c.e), c.meet) << c.name;

  struct EllipseCase {
    std::string name;
    Ellipse a, b;
    bool meet;
  };
  // The last pair is offset by (12, 12), straight across the long axes: about 17 apart where the
  // two short radii reach only 4. A test of bounding boxes alone would call this a hit.
  const std::vector<EllipseCase> ellipse_cases = {
      {"circles apart", make_circle({0, 0}, 5), make_circle({10.01, 0}, 5), false},
      {"circles overlapping", make_circle({0, 0}, 5), make_circle({9.9, 0}, 5), true},
      {"small circle inside a large one", make_circle({0, 0}, 50), make_circle({3, 3}, 1), true},
      {"long ellipses crossing", ellipse(0, 0, 40, 1, 0), ellipse(0, 0, 40, 1, 90), true},
      {"long ellipses side by side", ellipse(0, 0, 40, 1, 0), ellipse(0, 3, 40, 1, 0), false},
      // the bounding boxes overlap, the turned ellipses do not
      {"turned ellipses clear of each other", ellipse(0, 0, 30, 2, 45), ellipse(12, 12, 30, 2, 45), false},
  };
  for (const EllipseCase& c : ellipse_cases) {
    EXPECT_EQ(overlaps(c.a, c.b), c.meet) << c.name;
    EXPECT_EQ(overlaps(c.b, c.a), c.meet) << c.name << " (swapped)";
  }
}

TEST(CollisionGeometry, shapes_inside_a_hole) {
  Ellipse hole = make_circle({0, 0}, 10);
  // A box fits when its corners do: 7 * sqrt(2) is about 9.90, 7.2 * sqrt(2) about 10.18. For the
  // off-centre circles the far side counts, 4 + 5.9 = 9.9 against 4 + 6.1 = 10.1.
  EXPECT_TRUE(inside(make_box(-7, -7, 7, 7), hole));
  EXPECT_FALSE(inside(make_box(-7.2, -7.2, 7.2, 7.2), hole));
  EXPECT_TRUE(inside(make_circle({4, 0}, 5.9), hole));
  EXPECT_FALSE(inside(make_circle({4, 0}, 6.1), hole));
  // In a round hole centred on the ellipse the angle makes no difference; the longer radius
  // decides, 9 against 11.
  EXPECT_TRUE(inside(ellipse(0, 0, 9, 1, 30), hole));
  EXPECT_FALSE(inside(ellipse(0, 0, 11, 1, 30), hole));
}

TEST(CollisionGeometry, point_containment_is_closed) {
  EXPECT_TRUE(contains(make_box(0, 0, 10, 10), {10, 10}));
  EXPECT_FALSE(contains(make_box(0, 0, 10, 10), {10.001, 5}));
  // Turned by 90, the box is 1 wide and 10 high to each side of its centre, so (0.5, -9) is inside
  // and (9, -0.5) is not.
  EXPECT_TRUE(contains(turned_box(0, 0, 10, 1, 90), {0.5, -9}));
  EXPECT_FALSE(contains(turned_box(0, 0, 10, 1, 90), {9, -0.5}));
  // A segment has no area and contains no point, not even one lying on it, although the boundary
  // of a box counts.
  EXPECT_FALSE(contains(make_segment({0, 0}, {10, 0}), {5, 0}));
  // The turn puts the long radius of 10 on the vertical axis, so 9.9 fits there but not across,
  // where the radius is 2.
  EXPECT_TRUE(contains(ellipse(0, 0, 10, 2, 90), {0, 9.9}));
  EXPECT_FALSE(contains(ellipse(0, 0, 10, 2, 90), {9.9, 0}));
}

}  // namespace
