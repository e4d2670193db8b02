// What the screen-zone scheme draws: a labelled box under each key column and the pad's picture.
#include <array>

#include "core/game.h"
#include "frontend/touch/mobile_control.h"
#include "frontend/touch/round_rect.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {

namespace {

struct ZoneBox {
  double x1, y1, x2, y2;
  int colour;
  const char* label;
  double label_x, label_y;
};

// Neighbouring boxes share an edge, at 460 and 540, and all end at y = 440; the C box is 20 high,
// the others 40.
constexpr std::array<ZoneBox, 3> kBoxes = {{
    {380, 420, 460, 440, 32768, "C", 415, 420},
    {460, 400, 540, 440, 4235519, "Shift", 465, 410},
    {540, 400, 620, 440, 16776960, "Enter", 545, 410},
}};

constexpr double kBoxAlpha = 0.5, kLabelAlpha = 0.8, kPadAlpha = 0.5;
// Below half of the smallest box height, 10, so fill_round_rect never has to reduce it.
constexpr double kCornerRadius = 6;

}  // namespace

void mobile_control::on_draw_gui() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState keep(r);
  r.set_font(r.font_find("font_brassnum"));
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  for (const ZoneBox& b : kBoxes) {
    // Colour and alpha are set twice in each pass, because the label's white at 0.8 would
    // otherwise carry over into the next box.
    r.set_colour(b.colour);
    r.set_alpha(kBoxAlpha);
    fill_round_rect(r, b.x1, b.y1, b.x2, b.y2, kCornerRadius);
    r.set_colour(rt::c_white);
    r.set_alpha(kLabelAlpha);
    r.draw_text(b.label_x, b.label_y, b.label);
  }
  // The picture does not follow kPadCentre, from which steering is measured; move the two
  // together.
  r.draw_sprite_ext(game.sprites().find("control_joy"), 0, 80, 300, 2, 2, 0, rt::c_white, kPadAlpha);
}

}  // namespace hw
