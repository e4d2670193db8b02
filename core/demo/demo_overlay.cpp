#include "core/demo/demo_overlay.h"

#include "core/game.h"
#include "runtime/draw/colour.h"

namespace hw {

int next_demo_blink(int tick) { return tick > kDemoBlinkReset ? 0 : tick + 1; }

void draw_demo_icon(Game& game, std::string_view sprite_name, int tick) {
  if (tick > kDemoBlinkShowMax) return;
  rt::SpriteId sprite = game.sprites().find(sprite_name);
  if (sprite < 0) return;
  game.renderer().draw_sprite_ext(sprite, 0, 320, 80, 2, 2, 0, 0xFFFFFF, 1);
}

void draw_demo_text(Game& game, double x, double y, std::string_view text, DemoTextAlign align) {
  rt::Renderer& r = game.renderer();
  const int colour = r.colour();
  const double alpha = r.alpha();
  const rt::HAlign halign = r.halign();
  const rt::VAlign valign = r.valign();
  r.set_colour(rt::c_red);
  r.set_alpha(1);
  r.set_halign(align == DemoTextAlign::Left ? rt::HAlign::Left
               : align == DemoTextAlign::Centre ? rt::HAlign::Center
                                                : rt::HAlign::Right);
  r.set_valign(rt::VAlign::Top);
  r.draw_text(x, y, text);
  r.set_colour(colour);
  r.set_alpha(alpha);
  r.set_halign(halign);
  r.set_valign(valign);
}

}  // namespace hw
