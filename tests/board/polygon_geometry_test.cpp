// The polygon piece's geometry as pure functions: the point test with its vertex rule, the
// nearest outline point with its tie rule, ear clipping, and the frame bands' side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/board/frame_shapes.h"
#include "battle/board/polygon_geometry.h"

namespace {

using hw::Point;

// Checks the polygon functions on plain vertex lists, without a game. Vertices are offsets from a
// piece's origin, so the helpers carry a screen point into the piece's frame, ask the question
// there and, for outline points, carry the answer back. Fixed results pin the rules for edges,
// ties and ear order, while area sums and probe grids test the triangulation against the point
// test.
const std::vector<Point> kMainRect{{-283, -65}, {283, -65}, {283, 65}, {-283, 65}};
// The corners lie on the axes, so a horizontal line through the centre or a tip runs exactly
// through a vertex.
const std::vector<Point> kDiamond{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
// An L whose missing quarter is the square from (10, 10) to (20, 20).
const std::vector<Point> kHexagon{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// The first and third edges cross, so this outline has no valid triangulation.
const std::vector<Point> kBowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};

// A screen point tested against a piece at `origin` turned by `rot`, as the pieces do it.
bool contains_at(const std::vector<Point>& v, Point origin, double rot, Point screen) {
  // The origin is subtracted before the turn is undone, because a piece turns around its origin.
  return hw::polygon_contains(v, hw::to_piece_frame({screen.x - origin.x, screen.y - origin.y}, rot));
}
Point limit_at(const std::vector<Point>& v, Point origin, double rot, Point screen) {
  const Point p = hw::nearest_outline_point(v, hw::to_piece_frame({screen.x - origin.x, screen.y - origin.y}, rot));
  // The same two steps backwards: turn the point first, then add the origin.
  const Point back = hw::from_piece_frame(p, rot);
  return {origin.x + back.x, origin.y + back.y};
}

struct ContainsCase {
  const char* name;
  // Points to a list that must outlive the case; the short lists are locals of the test for that
  // reason.
  const std::vector<Point>* vertices;
  Point origin;
  double rot;
  Point probe;
  bool inside;
};

TEST(PolygonGeometry, point_test_follows_the_vertex_and_edge_rules) {
  // Lists too small or too flat to enclose an area, for which the point test must answer no.
  const std::vector<Point> none, one{{0, 0}}, two{{0, 0}, {10, 10}}, flat{{0, 0}, {5, 0}, {10, 0}};
  const ContainsCase cases[] = {
      {"rect left edge", &kMainRect, {320, 320}, 0, {37, 320}, true},
      {"rect top edge", &kMainRect, {320, 320}, 0, {320, 255}, true},
      {"rect bottom edge", &kMainRect, {320, 320}, 0, {320, 385}, true},
      {"rect right edge", &kMainRect, {320, 320}, 0, {603, 320}, false},
      {"rect just left", &kMainRect, {320, 320}, 0, {36.9, 320}, false},
      {"rect just below", &kMainRect, {320, 320}, 0, {320, 386}, false},
      {"turned rect, above", &kMainRect, {320, 320}, 90, {320, 120}, true},
      {"turned rect, right", &kMainRect, {320, 320}, 90, {420, 320}, false},
      {"diamond top", &kDiamond, {0, 0}, 0, {0, -10}, false},
      {"diamond bottom", &kDiamond, {0, 0}, 0, {0, 10}, false},
      {"diamond left", &kDiamond, {0, 0}, 0, {-10, 0}, true},
      {"diamond right", &kDiamond, {0, 0}, 0, {10, 0}, false},
      {"diamond centre", &kDiamond, {0, 0}, 0, {0, 0}, true},
      {"hexagon notch", &kHexagon, {0, 0}, 0, {15, 15}, false},
      {"hexagon arm", &kHexagon, {0, 0}, 0, {15, 5}, true},
      {"no vertex", &none, {0, 0}, 0, {0, 0}, false},
      {"one vertex", &one, {0, 0}, 0, {0, 0}, false},
      {"two vertices", &two, {0, 0}, 0, {5, 5}, false},
      {"three on a line", &flat, {0, 0}, 0, {5, 0}, false},
  };
  // The rectangle spans x 37 to 603: its left edge is inside and its right edge is not. After a
  // quarter turn it reaches 283 px up but just 65 px sideways, so 200 px above the centre is
  // inside and 100 px to the right is outside.
  for (const ContainsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(contains_at(*c.vertices, c.origin, c.rot, c.probe), c.inside);
  }
}

struct LimitCase {
  const char* name;
  std::vector<Point> vertices;
  double rot;
  Point probe, nearest;
};

// The rectangle's centre is 65 px from both its top and bottom edge, and the top wins because it
// comes first in the vertex list. Edges of zero length have no direction to project on, so their
// start point stands for them.
TEST(PolygonGeometry, nearest_outline_point_keeps_the_earliest_of_equal_edges) {
  const LimitCase cases[] = {
      {"right of the rect", kMainRect, 0, {613, 320}, {603, 320}},
      {"past a corner", kMainRect, 0, {613, 400}, {603, 385}},
      {"centre: top before bottom", kMainRect, 0, {320, 320}, {320, 255}},
      {"turned rect", kMainRect, 90, {420, 320}, {385, 320}},
      {"no vertex: the point itself", {}, 0, {333, 444}, {333, 444}},
      {"one vertex", {{10, -5}}, 0, {0, 0}, {330, 315}},
      {"an edge of zero length is its start", {{-10, 0}, {-10, 0}, {10, 0}}, 0, {320, 330}, {320, 320}},
      {"only zero-length edges", {{5, 5}, {5, 5}}, 0, {0, 0}, {325, 325}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Point got = limit_at(c.vertices, {320, 320}, c.rot, c.probe);
    // Compared with a tolerance because the turned case passes through sines and cosines.
    EXPECT_NEAR(got.x, c.nearest.x, 1e-9);
    EXPECT_NEAR(got.y, c.nearest.y, 1e-9);
  }
}

TEST(PolygonGeometry, convexity_and_crossing_rules) {
  EXPECT_TRUE(hw::is_convex(kMainRect));
  EXPECT_TRUE(hw::is_convex(std::vector<Point>{{0, 0}, {5, 0}, {10, 0}})) << "straight runs count for neither";
  EXPECT_FALSE(hw::is_convex(kHexagon));
  EXPECT_FALSE(hw::is_convex(kBowTie));
  EXPECT_TRUE(hw::segments_cross({0, 0}, {10, 0}, {5, 0}, {5, 5})) << "an end touching counts";
  EXPECT_FALSE(hw::segments_cross({0, 0}, {10, 0}, {2, 0}, {8, 0})) << "lying on the same line does not";
  EXPECT_FALSE(hw::segments_cross({0, 0}, {10, 0}, {0, 1}, {10, 1}));
}

TEST(PolygonGeometry, worked_triangulations) {
  using T = std::vector<hw::Triangle>;
  // The order of triangles and of their indices is pinned too, so a change in which ear is cut
  // first fails here even if the cover is still right.
  EXPECT_EQ(hw::triangulate(kMainRect), (T{{0, 1, 3}, {1, 2, 3}}));
  // The areas are 100, 50, 100 and 50, together the 300 of the L.
  EXPECT_EQ(hw::triangulate(kHexagon), (T{{1, 0, 2}, {2, 0, 3}, {0, 3, 5}, {3, 4, 5}}));
  EXPECT_EQ(hw::triangulate(std::vector<Point>{{0, 0}, {10, 0}, {0, 10}}), (T{{0, 1, 2}}));
  EXPECT_EQ(hw::triangulate(std::vector<Point>{{0, 0}, {5, 0}, {10, 0}}), (T{{0, 1, 2}})) << "one flat triangle";
  // A crossing outline gives an empty result, as do fewer than three vertices.
  EXPECT_TRUE(hw::triangulate(kBowTie).empty());
  EXPECT_TRUE(hw::triangulate(std::vector<Point>{{0, 0}, {1, 1}}).empty());
}

double triangle_area(Point a, Point b, Point c) {
  // Half the cross product of two sides, without its sign, so the order of the corners does not
  // matter.
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

bool in_triangle(Point p, Point a, Point b, Point c) {
  const double whole = triangle_area(a, b, c);
  // A point inside splits the triangle into three parts that add up to the whole; outside, the sum
  // is larger. A flat triangle has no area and holds no point.
  return whole > 0 && std::abs(triangle_area(p, a, b) + triangle_area(p, b, c) + triangle_area(p, c, a) - whole) < 1e-9;
}

struct Shape {
  const char* name;
  std::vector<Point> vertices;
};

// The triangles cover the polygon exactly: their areas add up to its area and a grid of probes
// lies in a triangle exactly when the point test puts it inside.
TEST(PolygonGeometry, triangles_cover_convex_concave_and_holed_shapes_in_both_windings) {
  // The holed square is one outline that enters through a slit 2 px wide between x -1 and 1, runs
  // around the hole and comes back out.
  const Shape shapes[] = {
      {"pentagon", {{0, -50}, {48, -15}, {29, 40}, {-29, 40}, {-48, -15}}},
      {"hexagon L", kHexagon},
      {"arrow", {{0, -40}, {40, 0}, {15, 0}, {15, 40}, {-15, 40}, {-15, 0}, {-40, 0}}},
      {"star", {{0, -50}, {12, -15}, {48, -15}, {19, 6}, {29, 40}, {0, 19}, {-29, 40}, {-19, 6}, {-48, -15}, {-12, -15}}},
      {"square with a square hole, joined by a slit",
       {{-40, -40}, {40, -40}, {40, 40}, {1, 40}, {1, 20}, {20, 20}, {20, -20}, {-20, -20}, {-20, 20}, {-1, 20},
        {-1, 40}, {-40, 40}}},
      {"test turn's polygon", {{-120, -60}, {60, 120}, {60, -60}}},
  };
  for (const Shape& s : shapes) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (reversed ? ", reversed" : ""));
      std::vector<Point> v = s.vertices;
      if (reversed) std::reverse(v.begin(), v.end());
      const std::vector<hw::Triangle> tris = hw::triangulate(v);
      // A simple polygon with n vertices splits into n - 2 triangles, so the star's ten corners
      // give eight.
      ASSERT_EQ(tris.size(), v.size() - 2);
      const auto at = [&](int i) { return v[static_cast<std::size_t>(i)]; };
      double area = 0;
      for (const hw::Triangle& t : tris) area += triangle_area(at(t[0]), at(t[1]), at(t[2]));
      // signed_area2 gives twice the area, with a sign that depends on the winding.
      EXPECT_NEAR(area, std::abs(hw::signed_area2(v)) / 2, 1e-6);
      // The odd starting fractions with steps of 5 keep the probes off whole coordinates, and so
      // off the upright and level edges, where the two tests may answer differently.
      for (double y = -57.71; y < 125; y += 5)
        for (double x = -127.33; x < 70; x += 5) {
          bool covered = false;
          for (const hw::Triangle& t : tris) covered = covered || in_triangle({x, y}, at(t[0]), at(t[1]), at(t[2]));
          ASSERT_EQ(covered, hw::polygon_contains(v, {x, y})) << x << ", " << y;
        }
    }
  }
}

// Every band lies outside its polygon, whichever way the vertices run: the band's middle, 2.5 px
// off the edge, is not inside the outline.
TEST(FrameShapes, polygon_frame_bands_lie_outside_in_either_winding) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "counterclockwise" : "clockwise");
    // Top, bottom right, bottom left: clockwise on a screen whose y runs down.
    std::vector<Point> v{{0, -40}, {40, 40}, {-40, 40}};
    if (reversed) std::reverse(v.begin(), v.end());
    const std::vector<hw::Quad> bands = hw::frame_bands({100, 100}, v);
    ASSERT_EQ(bands.size(), 3u);
    for (std::size_t i = 0; i < bands.size(); ++i) {
      // The modulo joins the last vertex to the first, so the closing edge has a band too.
      const Point a = v[i], b = v[(i + 1) % v.size()];
      const hw::Quad& q = bands[i];
      // The middle of the band across from the middle of its edge.
      const Point mid_edge{100 + (a.x + b.x) / 2, 100 + (a.y + b.y) / 2};
      // Corners 0 and 3 face each other across the band. Half the way between them is 2.5 px, so
      // the band is 5 px wide.
      const Point across{(q[3].x - q[0].x) / 2, (q[3].y - q[0].y) / 2};
      EXPECT_NEAR(std::hypot(across.x, across.y), 2.5, 1e-9);
      // The centre of 100 is taken off again because the point test works in the piece's frame.
      // The same step to the other side of the edge must land inside.
      EXPECT_FALSE(hw::polygon_contains(v, {mid_edge.x + across.x - 100, mid_edge.y + across.y - 100}));
      EXPECT_TRUE(hw::polygon_contains(v, {mid_edge.x - across.x - 100, mid_edge.y - across.y - 100}));
    }
  }
}

TEST(FrameShapes, an_axis_parallel_band_runs_from_five_before_to_five_past_its_edge) {
  const std::vector<hw::Quad> bands = hw::frame_bands({320, 320}, kMainRect);
  const hw::Quad& top = bands[0];
  // The top edge runs from x 37 to 603 at y 255; with 5 px added at each end the band spans 32 to
  // 608, so that neighbouring bands meet at the corners.
  EXPECT_NEAR(top[0].x, 32, 1e-9);
  EXPECT_NEAR(top[0].y, 255, 1e-9);
  EXPECT_NEAR(top[1].x, 608, 1e-9);
  EXPECT_NEAR(top[3].y, 250, 1e-9) << "above the top edge";
}

}  // namespace
