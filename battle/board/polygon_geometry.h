#pragma once
// The geometry of a polygon board piece, as pure functions of its vertex list. Vertices are in
// the piece's own frame (relative to its position, unturned); consecutive vertices and the last
// with the first form the outline. Angles are degrees, counterclockwise on a y-down screen.
#include <array>
#include <span>
#include <vector>

#include "runtime/screen_mapping.h"

namespace hw {

using rt::Point;
using Triangle = std::array<int, 3>;  // indices into the vertex list

// A screen offset from the piece's position into the piece's frame, and back, for rotation `rot`.
Point to_piece_frame(Point offset, double rot);
Point from_piece_frame(Point p, double rot);

// Whether a point of the piece's frame lies inside. A scan row through a vertex between two
// edges that keep their vertical direction counts one crossing there, a top or bottom vertex two;
// a point exactly on a crossing counts as past it (a rectangle holds its left, top and bottom
// edges, not its right one). Fewer than two vertices contain nothing.
bool polygon_contains(std::span<const Point> vertices, Point p);

// The point of the outline nearest to p (both in the piece's frame). Edges are tried from the
// closing edge on, in vertex order, and only a strictly nearer candidate replaces the best, so the
// earliest of equally near edges wins. No vertex gives p itself, one vertex that vertex; an edge
// of zero length counts as its start point.
Point nearest_outline_point(std::span<const Point> vertices, Point p);

// Convex unless both a left and a right turn occur; straight runs count for neither.
bool is_convex(std::span<const Point> vertices);

// Whether segment a1-a2 crosses b1-b2: an end touching the other segment counts, a segment lying
// on the other's line does not.
bool segments_cross(Point a1, Point a2, Point b1, Point b2);

// Ear clipping until the rest is convex, then a fan from the rest's last vertex. Empty for fewer
// than three vertices and when a concave rest has no ear (a self-crossing outline).
std::vector<Triangle> triangulate(std::span<const Point> vertices);

// Twice the signed area in screen orientation: positive when the vertices run clockwise on a
// y-down screen.
double signed_area2(std::span<const Point> vertices);

}  // namespace hw
