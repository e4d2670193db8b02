#pragma once
// Pure 2D geometry for collision: vectors, affine maps, convex polygons and ellipses.
// Overlap tests are strict (shapes that only touch do not overlap); point tests are closed.
#include <array>

namespace rt::geom {

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// p' = linear * p + offset, the linear part stored by columns: p' = p.x * col_x + p.y * col_y + offset.
struct Affine {
  Vec2 col_x{1, 0}, col_y{0, 1}, offset{};

  Vec2 apply(Vec2 p) const { return col_x * p.x + col_y * p.y + offset; }
  Vec2 apply_linear(Vec2 p) const { return col_x * p.x + col_y * p.y; }
  double determinant() const { return cross(col_x, col_y); }
  Affine inverse() const;  // only for a non-zero determinant
  Affine then(const Affine& next) const;  // next(this(p))
};

// The cosine and sine of an angle in degrees; quarter turns come out exact.
struct Turn {
  double cos = 1, sin = 0;
};
Turn turn_of(double angle_deg);

// Sprite-local to world: translate by -origin, scale, turn by angle_deg counterclockwise on a
// y-down screen, then translate to the position.
Affine sprite_to_world(Vec2 position, Vec2 origin, Vec2 scale, double angle_deg);
inline Affine sprite_to_world(Vec2 position, Vec2 origin, Vec2 scale, Turn turn) {
  Affine m;
  m.col_x = {scale.x * turn.cos, -scale.x * turn.sin};
  m.col_y = {scale.y * turn.sin, scale.y * turn.cos};
  m.offset = position - m.apply_linear(origin);
  return m;
}

// A point (1 vertex), a segment (2) or a parallelogram (4: a box under an affine map), in either
// winding. Only the first two edges of a parallelogram are needed as separating axes.
struct Polygon {
  std::array<Vec2, 4> v{};
  int n = 0;
};
Polygon make_point(Vec2 p);
Polygon make_segment(Vec2 a, Vec2 b);
Polygon make_box(double left, double top, double right, double bottom);  // axis-aligned
Polygon transformed(const Polygon& poly, const Affine& map);

// The image of the unit disc under `map`: every ellipse, turned or not, circles included.
struct Ellipse {
  Affine map;
};
Ellipse make_circle(Vec2 centre, double radius);

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};
Box bounds_of(const Polygon& poly);
// A parallelogram's four corners, each the image of one corner of [left, right] x [top, bottom].
void place_box(const Affine& map, double left, double top, double right, double bottom, Polygon& out);
Box bounds_of(const Ellipse& e);
// Closed: boxes that only touch still meet, so it can rule pairs out before an exact test.
inline bool boxes_meet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool contains(const Polygon& poly, Vec2 p);  // false for points and segments: they have no inside
bool contains(const Ellipse& e, Vec2 p);

bool overlaps(const Polygon& a, const Polygon& b);  // separating axes
bool overlaps(const Polygon& poly, const Ellipse& e);
bool overlaps(const Ellipse& a, const Ellipse& b);

// Whether the inner shape lies wholly inside the closed ellipse (a ring's hole).
bool inside(const Polygon& poly, const Ellipse& hole);
bool inside(const Ellipse& e, const Ellipse& hole);

}  // namespace rt::geom
