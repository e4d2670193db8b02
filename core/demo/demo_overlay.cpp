#include "core/demo/demo_overlay.h"

#include "core/game.h"

namespace hw {

int next_demo_blink(int tick) { return tick > kDemoBlinkReset ? 0 : tick + 1; }

void draw_demo_icon(Game& game, std::string_view sprite_name, int tick) {
  if (tick > kDemoBlinkShowMax) return;
  rt::SpriteId sprite = game.sprites().find(sprite_name);
  if (sprite < 0) return;
  game.renderer().draw_sprite_ext(sprite, 0, 320, 80, 2, 2, 0, 0xFFFFFF, 1);
}

void draw_demo_text(Game& /*game*/, double /*x*/, double /*y*/, std::string_view /*text*/, DemoTextAlign /*align*/) {}

}  // namespace hw
