/*
 * Draws one typed glyph, as a sprite or as font quads, in the world pass or the GUI pass according
 * to look.gui. The pre-draw event settles the effect offset first, and both drawing routes add it
 * to the instance's position, so a shake moves the picture but leaves x and y alone. Depth decides
 * whether the draw is wrapped in the board surface.
 */
#include "text/text_single.h"

#include "core/game.h"
#include "text/typer_services.h"

namespace hw {

void text_single::on_pre_draw() {
  if (glyph.look.effect == kEffectNone) {
    _offset_x = _offset_y = 0;
  } else if (glyph.look.effect == kEffectShake) {
    // The flag flips on each call, so offsets are rolled on calls 1, 3 and 5 and held on calls 2,
    // 4 and 6: a shaking glyph jumps every second frame.
    _effect_shook = !_effect_shook;
    if (_effect_shook) {
      double ox = runtime().random().real_range(-1, 1);
      double oy = runtime().random().real_range(-1, 1);
      _offset_x = ox;
      _offset_y = oy;
    }
  }
}

void text_single::on_draw() {
  if (!glyph.look.gui) draw_now();
}

void text_single::on_draw_gui() {
  if (glyph.look.gui) draw_now();
}

void text_single::append_quads(std::vector<GlyphQuad>& out) const {
  if (glyph.sprite < 0) make_glyph_quads(glyph, x + _offset_x, y + _offset_y, out);
}

void text_single::draw_now() {
  const TyperServices& sv = game_of(*this).state<TyperServices>();
  // Glyphs at the board's depth are clipped to it in a battle; elsewhere they draw normally.
  bool on_board = depth == kBoardGlyphDepth && sv.begin_board_surface && sv.begin_board_surface();
  if (glyph.sprite >= 0) {
    const GlyphLook& l = glyph.look;
    runtime().renderer().draw_sprite_ext(glyph.sprite, glyph.sprite_image, x + _offset_x, y + _offset_y, l.scale_x,
                                         l.scale_y, l.angle, l.color_text[0], l.alpha_text * l.alpha);
  } else if (sv.draw_glyphs) {
    std::vector<GlyphQuad> quads;
    append_quads(quads);
    sv.draw_glyphs(quads);
  }
  // Needed only after begin_board_surface returned true; without it, later draws would still land
  // on the board's surface.
  if (on_board && sv.end_board_surface) sv.end_board_surface();
}

rt::FieldRef text_single::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"alpha", &glyph.look.alpha},
                                             {"alpha_text", &glyph.look.alpha_text},
                                             {"scale_x", &glyph.look.scale_x},
                                             {"scale_y", &glyph.look.scale_y},
                                             {"effect", &glyph.look.effect},
                                             {"gui", &glyph.look.gui},
                                             {"_offset_x", &_offset_x},
                                             {"_offset_y", &_offset_y},
                                         });
  // A monostate means no name above matched; the base class is asked last, so its fields cannot
  // hide these.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
