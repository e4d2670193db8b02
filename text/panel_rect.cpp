#include "text/panel_rect.h"

namespace hw {

void fill_rect(rt::Runtime& runtime, double x, double y, double width, double height, int colour, double alpha) {
  rt::SpriteId pixel = runtime.sprites().find(kPixelSprite);
  if (pixel < 0 || width <= 0 || height <= 0) return;
  runtime.renderer().draw_sprite_ext(pixel, 0, x, y, width, height, 0, colour, alpha);
}

}  // namespace hw
