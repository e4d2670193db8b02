/*
 * Counts calls while Esc is held and draws the growing text, keeping both in the world between
 * frames.
 */
#include "core/world/quitting_countdown.h"

#include "core/game.h"
#include "core/util/colours.h"
#include "core/util/language.h"
#include "core/world/world.h"
#include "core/world/world_seams.h"

namespace hw {

void draw_quitting_countdown(world& w) {
  Game& game = w.game();
  // In the overworld Esc opens the quit dialog instead.
  if (!game.input().key_held(rt::key::Esc) || exists_by_name(game, "char_player")) {
    w.quitting_timer = 0;
    return;
  }
  // The text is picked only at the start, so the dots added later are kept and the language stays
  // fixed for this countdown.
  if (w.quitting_timer == 0) w.quitting_text = pick_text(game, "Quitting", "退出中");
  w.quitting_timer += 1;
  if (w.quitting_timer == 60 || w.quitting_timer == 100 || w.quitting_timer == 160) w.quitting_text += ".";
  // Equality makes the request once, though counting goes on if Esc stays down.
  if (w.quitting_timer == kQuitFrames) game.game_end();
  rt::Renderer& r = game.renderer();
  r.set_font(r.font_find(IsChs(game) ? "font_chs" : "font_menu"));
  r.set_colour(kColourWhite);
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.draw_text_transformed(0, 0, w.quitting_text, 2, 2, 0);
}

}  // namespace hw
