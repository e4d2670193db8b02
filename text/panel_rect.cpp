/*
 * Fills one rectangle given by position and size. With x 10 and width 5 the corners are 10 and 14,
 * which covers five pixels.
 */
#include "text/panel_rect.h"

#include "runtime/draw/saved_draw_state.h"

namespace hw {

void fill_rect(rt::Renderer& renderer, double x, double y, double width, double height, int colour, double alpha) {
  if (width <= 0 || height <= 0) return;
  rt::SavedDrawState saved(renderer);
  renderer.set_colour(colour);
  renderer.set_alpha(alpha);
  // The far corner is inclusive.
  renderer.draw_rectangle(x, y, x + width - 1, y + height - 1, false);
}

}  // namespace hw
