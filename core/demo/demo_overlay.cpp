/*
 * Draws the icon and text for the recorder and the player, which each keep their own blink counter
 * and pass it in.
 */
#include "core/demo/demo_overlay.h"

#include "core/game.h"
#include "core/util/colours.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {
namespace {
constexpr int kDemoTextColour = make_colour(255, 0, 0);
}  // namespace

// The test comes before the increment, so 60 still becomes 61 and 61 returns to 0.
int next_demo_blink(int tick) { return tick > kDemoBlinkReset ? 0 : tick + 1; }

void draw_demo_icon(Game& game, std::string_view sprite_name, int tick) {
  if (tick > kDemoBlinkShowMax) return;
  rt::SpriteId sprite = game.sprites().find(sprite_name);
  // A negative id means there is no such sprite; the demo then runs without its icon.
  if (sprite < 0) return;
  game.renderer().draw_sprite_ext(sprite, 0, 320, 80, 2, 2, 0, 0xFFFFFF, 1);
}

void draw_demo_text(Game& game, double x, double y, std::string_view text, DemoTextAlign align) {
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState saved(r);
  r.set_colour(kDemoTextColour);
  r.set_alpha(1);
  r.set_halign(align == DemoTextAlign::Left ? rt::HAlign::Left
               : align == DemoTextAlign::Centre ? rt::HAlign::Center
                                                : rt::HAlign::Right);
  r.set_valign(rt::VAlign::Top);
  r.draw_text(x, y, text);
}

}  // namespace hw
