/*
 * Draws developer markers: one check decides whether a mark shows, and its label goes through the
 * general debug text routine.
 */
#include "overworld/debug_marks.h"

#include "core/game.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {

bool debug_mark_shown(const rt::Instance& inst) { return game_of(inst).global.debug && inst.visible; }

void draw_debug_mark(rt::Instance& inst, std::string_view label, double dx, double dy) {
  if (!debug_mark_shown(inst)) return;
  // The qualified call avoids virtual dispatch; a landmark's own on_draw calls this function, so a
  // virtual call would recurse without end.
  inst.rt::Instance::on_draw();
  draw_debug_text(game_of(inst), inst.x + dx, inst.y + dy, label, kMarkerLabelColour);
}

void draw_debug_text(Game& game, double x, double y, std::string_view text, int colour, double scale) {
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState saved(r);
  r.set_font(r.font_find("font_menu"));
  r.set_colour(colour);
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.draw_text_transformed(x, y, text, scale, scale, 0);
}

}  // namespace hw
