/*
 * Copies the frame before the black cover goes down, so that a subclass's redraw works from the
 * picture as it was.
 */
#include "core/effects/frame_effect.h"

#include "core/view/filled_rectangle.h"
#include "runtime/runtime.h"

namespace hw {

void frame_effect::on_draw() {
  rt::Renderer& r = runtime().renderer();
  const int copy = surface_.copy_frame(r);
  fill_rectangle(r, 0, 0, cover_width(), cover_height(), rt::c_black, 1);
  redraw(r, copy);
}

void frame_effect::on_clean_up() { surface_.release(runtime().renderer()); }

}  // namespace hw
