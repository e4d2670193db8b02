/*
 * Borrows the renderer's shared colour and alpha for one draw: both are read first, overwritten,
 * then written back.
 */
#include "core/view/filled_rectangle.h"

namespace hw {

void fill_rectangle(rt::Renderer& r, double x1, double y1, double x2, double y2, int colour, double alpha) {
  const int old_colour = r.colour();
  const double old_alpha = r.alpha();
  r.set_colour(colour);
  r.set_alpha(alpha);
  r.draw_rectangle(x1, y1, x2, y2, false);
  r.set_colour(old_colour);
  r.set_alpha(old_alpha);
}

}  // namespace hw
