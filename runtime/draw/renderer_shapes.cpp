// Sprites and primitives: each becomes quads or triangles in target pixels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/draw/transform_ops.h"
#include "runtime/render.h"

namespace rt {
namespace {

// Applies the transform here, on the CPU, so vertices are already in target pixels and draws with
// different transforms need no state change between them.
Vertex vertex(const Transform& t, double x, double y, float u, float v, std::uint32_t rgba) {
  Vertex out{0, 0, u, v, rgba};
  t.apply(x, y, out.x, out.y);
  return out;
}

}  // namespace

void Renderer::set_sprite_frames(SpriteId sprite, int width, int height,
                                 const std::vector<std::vector<std::uint32_t>>& frames) {
  if (sprite < 0 || !draws()) return;
  if (sprite_frames_.size() <= static_cast<std::size_t>(sprite)) sprite_frames_.resize(static_cast<std::size_t>(sprite) + 1);
  std::vector<AtlasRect>& rects = sprite_frames_[static_cast<std::size_t>(sprite)];
  // A second call for the same sprite replaces its frames.
  rects.clear();
  // A frame whose pixel count does not match the size is left out, so the atlas never copies past
  // its end.
  for (const auto& frame : frames)
    if (frame.size() == static_cast<std::size_t>(width) * height) rects.push_back(sprite_atlas_.add(width, height, frame.data()));
}

const std::vector<AtlasRect>* Renderer::sprite_frames(SpriteId sprite) const {
  if (sprite < 0 || static_cast<std::size_t>(sprite) >= sprite_frames_.size()) return nullptr;
  const std::vector<AtlasRect>& frames = sprite_frames_[static_cast<std::size_t>(sprite)];
  // Callers get null rather than an empty list, which pick_frame relies on when it divides by the
  // count. The pointer holds only until set_sprite_frames next runs.
  return frames.empty() ? nullptr : &frames;
}

void Renderer::add_quad(TextureRef tex, const Transform& t, double x0, double y0, double x1, double y1, float u0,
                        float v0, float u1, float v1, const std::uint32_t corners[4]) {
  // Colours go clockwise from the top left: top left, top right, bottom right, bottom left.
  const Vertex tl = vertex(t, x0, y0, u0, v0, corners[0]), tr = vertex(t, x1, y0, u1, v0, corners[1]);
  const Vertex br = vertex(t, x1, y1, u1, v1, corners[2]), bl = vertex(t, x0, y1, u0, v1, corners[3]);
  if (!targets_.empty()) {  // draw only what shows
    const float w = static_cast<float>(targets_.back().width), h = static_cast<float>(targets_.back().height);
    // Tests the box around the transformed corners, so a turned quad near an edge may be kept
    // although nothing of it shows, but a visible one is never dropped. Returning before the bind
    // also spares a target switch.
    const auto [min_x, max_x] = std::minmax({tl.x, tr.x, br.x, bl.x});
    const auto [min_y, max_y] = std::minmax({tl.y, tr.y, br.y, bl.y});
    if (max_x <= 0 || max_y <= 0 || min_x >= w || min_y >= h) return;
  }
  // Two triangles that share the diagonal from top left to bottom right.
  const Vertex tris[6] = {tl, tr, br, tl, br, bl};
  bind_current_target();
  submit(tex, tris);
}

void Renderer::draw_image(TextureRef tex, int tex_w, int tex_h, AtlasRect rect, double origin_x, double origin_y,
                          double x, double y, double xscale, double yscale, double angle, std::uint32_t rgba) {
  const std::uint32_t corners[4] = {rgba, rgba, rgba, rgba};
  Transform t = compose(current_transform(), placement(x, y, xscale, yscale, angle));
  // The quad is laid out around its origin, so that scaling and turning leave the origin at (x,
  // y). With origin 8, a picture 32 wide spans -8 to 24. Texture coordinates are fractions of the
  // whole texture.
  add_quad(tex, t, -origin_x, -origin_y, rect.w - origin_x, rect.h - origin_y, float(rect.x) / tex_w,
           float(rect.y) / tex_h, float(rect.x + rect.w) / tex_w, float(rect.y + rect.h) / tex_h, corners);
}

// ---- sprites -----------------------------------------------------------------------------

namespace {
const AtlasRect* pick_frame(const std::vector<AtlasRect>& frames, double frame) {
  const auto n = static_cast<long long>(frames.size());
  // Frames wrap both ways: of 4 frames, 5.7 picks 1 and -1 picks 3. The remainder of a negative
  // number is negative in C++, hence the correction below. An infinite or NaN frame counts as 0.
  long long i = static_cast<long long>(std::floor(std::isfinite(frame) ? frame : 0)) % n;
  if (i < 0) i += n;
  return &frames[static_cast<std::size_t>(i)];
}
}  // namespace

void Renderer::draw_sprite_ext(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                               double angle, int colour, double alpha) {
  const std::vector<AtlasRect>* frames = draws() ? sprite_frames(sprite) : nullptr;
  const SpriteInfo* info = sprites_ ? sprites_->get(sprite) : nullptr;
  // The rectangle comes from the atlas and the origin from the sprite table; both must know the
  // sprite.
  if (!frames || !info) return;
  const AtlasRect* r = pick_frame(*frames, frame);
  const int page = sprite_atlas_.page_size();
  draw_image({TextureRef::Kind::SpritePage, r->page}, page, page, *r, info->xorigin, info->yorigin, x, y, xscale, yscale,
             angle, pack_rgba(colour, alpha));
}

void Renderer::draw_sprite_stretched_ext(SpriteId sprite, double frame, double x, double y, double w, double h,
                                         int colour, double alpha) {
  const std::vector<AtlasRect>* frames = draws() ? sprite_frames(sprite) : nullptr;
  if (!frames) return;
  const AtlasRect* r = pick_frame(*frames, frame);
  const int page = sprite_atlas_.page_size();
  // The sprite's origin is ignored: (x, y) is the top left, and a 32 wide frame stretched to 64
  // gets scale 2.
  draw_image({TextureRef::Kind::SpritePage, r->page}, page, page, *r, 0, 0, x, y, w / r->w, h / r->h, 0,
             pack_rgba(colour, alpha));
}

void Renderer::draw_sprite_part_ext(SpriteId sprite, double frame, double left, double top, double w, double h,
                                    double x, double y, double xscale, double yscale, int colour, double alpha) {
  const std::vector<AtlasRect>* frames = draws() ? sprite_frames(sprite) : nullptr;
  if (!frames) return;
  // A copy, because it is narrowed to the part below while the stored frame must stay whole.
  AtlasRect r = *pick_frame(*frames, frame);
  const int l = std::clamp(static_cast<int>(left), 0, r.w), t = std::clamp(static_cast<int>(top), 0, r.h);
  // The part cannot reach into neighbouring pictures on the page: in a frame 32 wide, left 24 and
  // width 16 leave 8 pixels.
  r = {r.page, r.x + l, r.y + t, std::clamp(static_cast<int>(w), 0, r.w - l), std::clamp(static_cast<int>(h), 0, r.h - t)};
  const int page = sprite_atlas_.page_size();
  draw_image({TextureRef::Kind::SpritePage, r.page}, page, page, r, 0, 0, x, y, xscale, yscale, 0,
             pack_rgba(colour, alpha));
}

// ---- primitives --------------------------------------------------------------------------

void Renderer::draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                                     bool outline) {
  if (!draws()) return;
  // Only the coordinates are swapped. The colours stay with the corners as they appear, so c1 is
  // the top left whichever way round the points came.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const std::uint32_t corners[4] = {pack_rgba(c1, alpha_), pack_rgba(c2, alpha_), pack_rgba(c3, alpha_),
                                    pack_rgba(c4, alpha_)};
  const Transform t = current_transform();
  // Rectangles cover their corner pixels: x2 and y2 are inclusive.
  if (!outline) {
    // From x 10 to 19 the quad runs to 20 and covers ten pixels.
    add_quad({}, t, x1, y1, x2 + 1, y2 + 1, 0, 0, 0, 0, corners);
    return;
  }
  add_quad({}, t, x1, y1, x2 + 1, y1 + 1, 0, 0, 0, 0, corners);
  add_quad({}, t, x1, y2, x2 + 1, y2 + 1, 0, 0, 0, 0, corners);
  // The sides leave out the rows that the top and bottom strips cover; otherwise the corners of a
  // translucent outline would be blended twice.
  add_quad({}, t, x1, y1 + 1, x1 + 1, y2, 0, 0, 0, 0, corners);
  add_quad({}, t, x2, y1 + 1, x2 + 1, y2, 0, 0, 0, 0, corners);
}

void Renderer::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  draw_rectangle_colour(x1, y1, x2, y2, colour_, colour_, colour_, colour_, outline);
}

void Renderer::draw_line_width(double x1, double y1, double x2, double y2, double width) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  // A line without length has no direction, and the division below would fail.
  if (len == 0 || !draws()) return;
  // The normal, half the width long, to either side of the line. From (0, 0) to (10, 0) with width
  // 2 it is (0, 1), so the quad spans y -1 to 1.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const Point quad[6] = {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny},
                         {x1 + nx, y1 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
  draw_primitive(Primitive::TriangleList, quad);
}

void Renderer::draw_circle(double x, double y, double r, bool outline) {
  if (!draws()) return;
  // The same number of segments for every radius. The last one ends at a full turn and closes the
  // circle.
  constexpr int kSegments = 32;
  std::vector<Point> points;
  for (int i = 0; i < kSegments; ++i) {
    const double a0 = 2 * std::numbers::pi * i / kSegments, a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
    const Point p0{x + r * std::cos(a0), y + r * std::sin(a0)}, p1{x + r * std::cos(a1), y + r * std::sin(a1)};
    if (outline) {
      draw_line_width(p0.x, p0.y, p1.x, p1.y, 1);
      continue;
    }
    // Each segment becomes a slice from the centre, and the filled circle goes out as one list.
    points.insert(points.end(), {{x, y}, p0, p1});
  }
  if (!outline) draw_primitive(Primitive::TriangleList, points);
}

void Renderer::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  if (outline) {
    draw_line(x1, y1, x2, y2);
    draw_line(x2, y2, x3, y3);
    draw_line(x3, y3, x1, y1);
    return;
  }
  const Point points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  draw_primitive(Primitive::TriangleList, points);
}

void Renderer::draw_primitive(Primitive kind, std::span<const Point> points) {
  // Every kind needs three points for its first triangle; fewer draw nothing.
  if (!draws() || points.size() < 3) return;
  const Transform t = current_transform();
  const std::uint32_t rgba = pack_rgba(colour_, alpha_);
  std::vector<Vertex> tris;
  auto add = [&](const Point& p) { tris.push_back(vertex(t, p.x, p.y, 0, 0, rgba)); };
  // A strip or fan of 5 points gives 3 triangles. A list takes its points three at a time and
  // drops an incomplete rest: 7 points give 2 triangles.
  for (std::size_t i = 0; i + 2 < points.size() || (kind == Primitive::TriangleList && i < points.size()); ) {
    if (kind == Primitive::TriangleList) {
      if (i + 2 >= points.size()) break;
      add(points[i]), add(points[i + 1]), add(points[i + 2]);
      i += 3;
    } else if (kind == Primitive::TriangleStrip) {
      add(points[i]), add(points[i + 1]), add(points[i + 2]);
      ++i;
    } else {
      // Every triangle of a fan starts at the first point.
      add(points[0]), add(points[i + 1]), add(points[i + 2]);
      ++i;
    }
  }
  // The target is bound before submitting, so the triangles join a batch that belongs to it.
  bind_current_target();
  submit({}, tris);
}

}  // namespace rt
