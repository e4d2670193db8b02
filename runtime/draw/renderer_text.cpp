// Text and rich text: laid out with the font library's metrics, drawn glyph by glyph.
#include <algorithm>
#include <cmath>

#include "runtime/draw/transform_ops.h"
#include "runtime/render.h"
#include "runtime/text/rich_layout.h"
#include "runtime/text/utf8.h"

namespace rt {
namespace {

// The lines are views into the text, which must outlive them. A closing newline yields an empty
// last line, and so does an empty text.
std::vector<std::u32string_view> split_lines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  std::size_t start = 0;
  // Runs one past the last character, so that the end closes the last line as a newline would.
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == U'\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

double align_offset(HAlign a, double width) {
  // Centring rounds the half down to keep the pen on whole pixels: a width of 15 moves it by -7.
  return a == HAlign::Left ? 0 : a == HAlign::Center ? -std::floor(width / 2) : -width;
}
double align_offset(VAlign a, double height) {
  return a == VAlign::Top ? 0 : a == VAlign::Middle ? -std::floor(height / 2) : -height;
}

// Needs t within 0..1, since a result beyond 255 would spill into the next channel. Halfway
// between 0 and 255 gives 128.
std::uint32_t lerp_rgba(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

}  // namespace

// Draws one line with its top-left at (pen_x, top) in the space of `t`; colour_at(x, y) gives
// the colour of a glyph corner at that point of the same space.
template <class CornerColour>
void Renderer::draw_glyphs(std::u32string_view line, FontId font, const Transform& t, double pen_x, double top,
                           CornerColour&& colour_at) {
  // Rounded, so that a whole top gives a whole baseline.
  const double baseline = top + std::round(fonts_->ascender(font));
  const double page = fonts_->atlas().page_size();
  for (char32_t cp : line) {
    const Glyph& g = fonts_->drawn_glyph(font, cp);
    // A glyph without a picture still moves the pen.
    if (g.picture.page >= 0) {
      const AtlasRect& r = g.picture;
      // The glyph's top is measured upwards from the baseline, hence the subtraction.
      const double x0 = pen_x + g.left, y0 = baseline - g.top, x1 = x0 + r.w, y1 = y0 + r.h;
      const std::uint32_t corners[4] = {colour_at(x0, y0), colour_at(x1, y0), colour_at(x1, y1), colour_at(x0, y1)};
      add_quad({TextureRef::Kind::GlyphPage, r.page}, t, x0, y0, x1, y1, float(r.x / page), float(r.y / page),
               float((r.x + r.w) / page), float((r.y + r.h) / page), corners);
    }
    pen_x += g.advance;
  }
}

double Renderer::string_width(std::string_view text) { return fonts_->string_width(font_, decode_utf8(text)); }
double Renderer::string_height(std::string_view text) { return fonts_->string_height(font_, decode_utf8(text)); }

void Renderer::draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                                     double angle) {
  draw_text_ext_transformed_colour(x, y, text, -1, xscale, yscale, angle, colour_, colour_, colour_, colour_, alpha_);
}

void Renderer::draw_text_ext_transformed_colour(double x, double y, std::string_view text, double separation,
                                                double xscale, double yscale, double angle, int c1, int c2, int c3,
                                                int c4, double alpha) {
  if (text.empty()) return;
  // Reported before the check on drawing, so the text is passed on even when nothing is drawn. The
  // closing flag is false here and true for rich text.
  text_drawn({std::string(text), font_, x, y, xscale, yscale, angle, {c1, c2, c3, c4}, alpha, halign_, valign_, false});
  if (!draws()) return;
  // Has to stay alive to the end, as the lines point into it.
  const std::u32string decoded = decode_utf8(text);
  const std::vector<std::u32string_view> lines = split_lines(decoded);
  // A negative separation asks for the font's own line height, which is what draw_text_transformed
  // passes.
  const double line_h = separation < 0 ? fonts_->line_height(font_) : separation;
  const double total_h = line_h * static_cast<double>(lines.size());
  // At least 1, because colour_at divides by it.
  const double block_w = std::max(1.0, fonts_->string_width(font_, decoded));
  // Alignment is worked out before the transform, so the block scales and turns around (x, y).
  const double top = align_offset(valign_, total_h);
  const double left = align_offset(halign_, block_w);
  const Transform t = compose(current_transform(), placement(x, y, xscale, yscale, angle));
  const std::uint32_t tl = pack_rgba(c1, alpha), tr = pack_rgba(c2, alpha), br = pack_rgba(c3, alpha),
                      bl = pack_rgba(c4, alpha);
  const bool flat = c1 == c2 && c2 == c3 && c3 == c4;
  auto colour_at = [&](double px, double py) {
    if (flat) return tl;
    // Clamped because a glyph may reach outside the block. The gradient spans the whole block, not
    // each line or glyph.
    const double u = std::clamp((px - left) / block_w, 0.0, 1.0), v = std::clamp((py - top) / total_h, 0.0, 1.0);
    return lerp_rgba(lerp_rgba(tl, tr, u), lerp_rgba(bl, br, u), v);
  };
  double line_top = top;
  for (std::u32string_view line : lines) {
    // Each line is aligned by its own width.
    const double pen = align_offset(halign_, fonts_->string_width(font_, line));
    draw_glyphs(line, font_, t, pen, line_top, colour_at);
    line_top += line_h;
  }
}

// ---- rich text ---------------------------------------------------------------------------

TextSize Renderer::string_size_rich(std::string_view markup) {
  return layout_rich_text(*fonts_, sprites_, font_, markup).size();
}

void Renderer::draw_text_rich(double x, double y, std::string_view markup) {
  text_drawn({std::string(markup), font_, x, y, 1, 1, 0, {colour_, colour_, colour_, colour_}, alpha_, halign_, valign_,
              true});
  if (!draws()) return;
  const RichLayout layout = layout_rich_text(*fonts_, sprites_, font_, markup);
  const Transform base = current_transform();
  double line_top = y + align_offset(valign_, layout.size().height);
  for (const RichLine& line : layout.lines) {
    double pen = x + align_offset(halign_, line.width);
    for (const RichPiece& p : line.pieces) {
      const RichRun& run = layout.runs[p.run];
      // Pieces of different heights share a baseline: with a line ascent of 20, a piece with
      // ascent 12 starts 8 lower.
      const double top = line_top + line.ascent - p.ascent;
      // A white draw colour leaves the run's colour as it is; the alpha comes from the renderer
      // alone.
      const std::uint32_t tinted = modulate_rgba(pack_rgba(run.colour, 1), pack_rgba(colour_, alpha_));
      if (run.kind == RichRun::Kind::Text) {
        // The position and the run's scale are in the transform, so the glyphs start at 0, 0.
        const Transform t = compose(base, placement(pen, top, run.scale, run.scale, 0));
        draw_glyphs(p.text, p.font, t, 0, 0, [tinted](double, double) { return tinted; });
      } else {
        const SpriteId id = sprites_->find(run.text);
        const SpriteInfo* info = sprites_->get(id);
        // draw_sprite_ext puts the origin at the given point, so adding the scaled origin places
        // the picture's top left at the pen.
        draw_sprite_ext(id, 0, pen + info->xorigin * run.scale, top + info->yorigin * run.scale, run.scale, run.scale,
                        0, colour_, alpha_);
      }
      // Moves by the width from the layout, the same one the line was aligned with.
      pen += p.width;
    }
    line_top += line.height();
  }
}

}  // namespace rt
