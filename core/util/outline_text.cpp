/*
 * Draws the same string several times on a circle around its position, then once at the centre,
 * all through one helper that applies the style's scale and angle.
 */
#include "core/util/outline_text.h"

#include <cmath>
#include <numbers>

#include "runtime/render.h"

namespace hw {

namespace {
void draw_tinted(rt::Renderer& r, double x, double y, std::string_view text, const OutlinedText& s, int top,
                 int bottom, double alpha) {
  // The corner colours start at the top left and run clockwise, hence the top pair before the
  // bottom pair.
  r.draw_text_ext_transformed_colour(x, y, text, -1, s.xscale, s.yscale, s.angle, top, top, bottom, bottom, alpha);
}
}  // namespace

void draw_text_colour_outline(rt::Renderer& renderer, double x, double y, std::string_view text,
                              const OutlinedText& style) {
  for (int i = 0; i < style.outline_copies; ++i) {
    // With 4 copies at distance 2, i = 1 gives 90 degrees and the offset (0, -2), straight up.
    double angle = 2 * std::numbers::pi * i / style.outline_copies;
    // Degrees run counterclockwise with y growing downward.
    double dx = std::cos(angle) * style.outline_distance, dy = -std::sin(angle) * style.outline_distance;
    draw_tinted(renderer, x + dx, y + dy, text, style, style.outline_top_colour, style.outline_bottom_colour,
                style.outline_alpha);
  }
  // Drawn last so that it covers the copies beneath it.
  draw_tinted(renderer, x, y, text, style, style.top_colour, style.bottom_colour, style.alpha);
}

}  // namespace hw
