/*
 * Turns one typed glyph into the copies that make up its look. They are appended in drawing order,
 * shadow, outline, then text, so the text lands on top when the list is drawn from front to back.
 */
#include "text/glyph_quads.h"

#include <algorithm>
#include <cmath>

namespace hw {

namespace {
// A scale of 2.7 gives 2 steps, 0.5 gives none and 40 gives 16.
int outline_steps(double scale) { return static_cast<int>(std::clamp(std::floor(scale), 0.0, double{kMaxOutlineSteps})); }
}  // namespace

void make_glyph_quads(const TypedGlyph& g, double x, double y, std::vector<GlyphQuad>& out) {
  const GlyphLook& l = g.look;
  auto quad = [&](double qx, double qy, const Corners& colours, double alpha, QuadLayer layer) {
    out.push_back({qx, qy, g.code, g.font, l.scale_x, l.scale_y, l.angle, colours, alpha, layer});
  };
  if (l.shadow)
    quad(x + l.shadow_x * l.scale_x, y + l.shadow_y * l.scale_y, l.color_shadow, l.alpha_shadow * l.alpha,
         QuadLayer::shadow);
  if (l.outline) {
    double a = l.alpha_outline * l.alpha;
    // At scale 2 this adds copies at x+1, x-1, x+2 and x-2, which keeps the outline as thick as
    // the enlarged glyph's pixels.
    for (int i = 1, n = outline_steps(l.scale_x); i <= n; ++i) {
      quad(x + i, y, l.color_outline, a, QuadLayer::outline);
      quad(x - i, y, l.color_outline, a, QuadLayer::outline);
    }
    for (int i = 1, n = outline_steps(l.scale_y); i <= n; ++i) {
      quad(x, y + i, l.color_outline, a, QuadLayer::outline);
      quad(x, y - i, l.color_outline, a, QuadLayer::outline);
    }
  }
  quad(x, y, l.color_text, l.alpha_text * l.alpha, QuadLayer::text);
}

}  // namespace hw
