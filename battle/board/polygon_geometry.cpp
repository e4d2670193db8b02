/*
 * Answers containment, nearest point and triangulation for a vertex list, and converts between
 * screen offsets and the piece's frame. Containment walks the edges once and counts where they
 * cross the point's row. Triangulation builds on it: ears are cut from a working copy while the
 * outline is concave, each tested with polygon_contains and segments_cross, and the convex rest
 * becomes a fan. The functions keep no state, and indices in the results refer to the caller's
 * list.
 */
#include "battle/board/polygon_geometry.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace hw {

namespace {

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - b.x * a.y; }
double length(Point a) { return std::hypot(a.x, a.y); }
int sign(double v) { return (v > 0) - (v < 0); }

// Index arithmetic that wraps by one list length.
std::size_t wrap(std::ptrdiff_t i, std::size_t n) {
  // One correction is enough only for i from -n to 2n - 1: with n = 4, -1 gives 3 and 5 gives 1.
  const auto size = static_cast<std::ptrdiff_t>(n);
  if (i >= size) i -= size;
  if (i < 0) i += size;
  return static_cast<std::size_t>(i);
}

bool between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

// What the crossing walk remembers of the previous edge, so that a vertex shared by two edges
// going the same way is counted once. Horizontal edges leave it untouched.
struct Trend {
  bool rising = false;   // y grows along the last non-horizontal edge
  bool crossed = false;  // that edge recorded a crossing
};

// The trend the crossing walk starts from: the last non-horizontal edge before the closing one.
std::optional<Trend> starting_trend(std::span<const Point> v, double y) {
  // Needs at least one vertex, since the size is reduced by one before the loop. The result is
  // empty when all vertices share one y, an outline without area.
  for (std::size_t i = v.size() - 1; i-- > 0;)
    if (v[i].y != v[i + 1].y) return Trend{v[i + 1].y > v[i].y, between(y, v[i].y, v[i + 1].y)};
  return std::nullopt;
}

struct Candidate {
  Point at;
  double distance;
};

Candidate nearest_on_edge(Point s, Point e, Point p) {
  const Point d = e - s;
  const double squared = dot(d, d);
  // The zero test comes first because the division below would otherwise fail for two equal
  // vertices. A negative product means that p lies before the start, so the start is nearest.
  if (squared == 0 || dot(p - s, d) < 0) return {s, length(p - s)};
  if (dot(p - e, d) > 0) return {e, length(p - e)};
  // k is the signed distance from the edge's line in units of the edge length. For the edge (0, 0)
  // to (10, 0) and p (3, 4) it is 0.4, so the foot is (3, 0) and the distance 0.4 * 10 = 4.
  const double k = ((p.y - s.y) * d.x - (p.x - s.x) * d.y) / squared;
  return {{p.x + k * d.y, p.y - k * d.x}, std::abs(k) * std::sqrt(squared)};
}

// Vertex i of the working outline is an ear: the midpoint of its neighbours lies inside, and
// the cut between them crosses no edge that touches neither neighbour.
bool can_divide(std::span<const Point> w, std::size_t i) {
  const std::size_t n = w.size();
  const auto at = [&](std::ptrdiff_t k) { return w[wrap(static_cast<std::ptrdiff_t>(i) + k, n)]; };
  const Point a1 = at(-1), a2 = at(1);
  if (!polygon_contains(w, {(a1.x + a2.x) / 2, (a1.y + a2.y) / 2})) return false;
  // Offsets 1 and -1 are the neighbours themselves, so the edges tested run from offset 2 to
  // offset n - 2. With four vertices none is left, and the midpoint alone decides.
  for (std::ptrdiff_t k = 2; k + 2 < static_cast<std::ptrdiff_t>(n); ++k)
    if (segments_cross(a1, a2, at(k), at(k + 1))) return false;
  return true;
}

}  // namespace

Point to_piece_frame(Point offset, double rot) {
  const double r = rot * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
  // The exact inverse of from_piece_frame: at rot 90 that one takes (1, 0) to (0, -1), up on
  // screen, and this one takes it back.
  return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

Point from_piece_frame(Point p, double rot) {
  const double r = rot * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
  return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

bool polygon_contains(std::span<const Point> v, Point p) {
  const std::size_t n = v.size();
  if (n < 2) return false;
  std::optional<Trend> trend = starting_trend(v, p.y);
  if (!trend) return false;
  // The crossings are only counted: the answer is the parity of those at or left of p, given
  // that at least one lies right of it.
  int at_or_left = 0, right = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const Point a = v[wrap(static_cast<std::ptrdiff_t>(k) - 1, n)], b = v[k];
    if (a.y == b.y) continue;
    const bool rising = b.y > a.y;
    bool recorded = false;
    // An edge that goes on in the direction of a counted one can only meet the same row at their
    // shared vertex, so it is left out. At a top or bottom vertex the direction changes and both
    // edges count.
    if ((rising != trend->rising || !trend->crossed) && between(p.y, a.y, b.y)) {
      const double x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
      // For a square from -10 to 10 and p (0, 0), one crossing falls at x -10 and one at 10, so p
      // is inside. For p (10, 0) both count as at or left, none is right of it, and p is outside.
      ++(x > p.x ? right : at_or_left);
      recorded = true;
    }
    *trend = {rising, recorded};
  }
  return right > 0 && at_or_left % 2 == 1;
}

Point nearest_outline_point(std::span<const Point> v, Point p) {
  if (v.empty()) return p;
  std::optional<Candidate> best;
  for (std::size_t k = 0; k < v.size(); ++k) {
    // The first round pairs the last vertex with the first. A single vertex pairs with itself and
    // takes the zero-length case.
    const Candidate c = nearest_on_edge(v[wrap(static_cast<std::ptrdiff_t>(k) - 1, v.size())], v[k], p);
    if (!best || c.distance < best->distance) best = c;
  }
  return best->at;
}

bool is_convex(std::span<const Point> v) {
  const std::size_t n = v.size();
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Point q1 = v[i], q2 = v[wrap(static_cast<std::ptrdiff_t>(i) + 1, n)],
                q3 = v[wrap(static_cast<std::ptrdiff_t>(i) + 2, n)];
    const double turn = cross(q2 - q1, q3 - q2);
    left = left || turn > 0;
    right = right || turn < 0;
  }
  return !(left && right);
}

bool segments_cross(Point a1, Point a2, Point b1, Point b2) {
  // Each line asks whether the ends of one segment lie on different sides of the other's line. A
  // touching end has sign 0, which differs from 1 and -1, while segments on one line give 0
  // throughout and so do not cross.
  return sign(cross(a2 - a1, b1 - a1)) != sign(cross(a2 - a1, b2 - a1)) &&
         sign(cross(b2 - b1, a1 - b1)) != sign(cross(b2 - b1, a2 - b1));
}

std::vector<Triangle> triangulate(std::span<const Point> vertices) {
  std::vector<Triangle> triangles;
  if (vertices.size() < 3) return triangles;
  std::vector<Point> w(vertices.begin(), vertices.end());
  // Maps places in the shrinking outline back to the caller's vertices; it must lose the same
  // entry as w at every cut.
  std::vector<int> index(w.size());
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int>(i);

  while (!is_convex(w)) {
    std::size_t ear = 0;
    while (ear < w.size() && !can_divide(w, ear)) ++ear;
    // The triangles cut so far are dropped too, so the caller gets a full division or none.
    if (ear == w.size()) return {};
    const auto near = [&](std::ptrdiff_t k) { return index[wrap(static_cast<std::ptrdiff_t>(ear) + k, w.size())]; };
    // For (0, 0), (10, 0), (2, 2), (0, 10) vertex 0 fails, as the midpoint (5, 5) lies outside.
    // Vertex 1 is cut as 1-0-2, and the convex rest adds 0-2-3. The neighbours must be read before
    // the erasures below shift the places.
    triangles.push_back({index[ear], near(-1), near(1)});
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(ear));
    index.erase(index.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  for (std::size_t j = 0; j + 2 < w.size(); ++j) triangles.push_back({index[j], index[j + 1], index.back()});
  return triangles;
}

double signed_area2(std::span<const Point> v) {
  double sum = 0;
  // The square (0, 0), (10, 0), (10, 10), (0, 10) adds up to 200, and to -200 in reverse order;
  // frame_bands uses only the sign.
  for (std::size_t i = 0; i < v.size(); ++i) sum += cross(v[i], v[wrap(static_cast<std::ptrdiff_t>(i) + 1, v.size())]);
  return sum;
}

}  // namespace hw
