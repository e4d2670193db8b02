/*
 * Keeps a bubble and its typer together through `_inst`. The typer is made with the bubble, gets
 * its text one frame later, is moved along every step and goes when the bubble goes; if the typer
 * ends first, the next step takes the bubble down. The box is drawn purely from the shape fields,
 * which come either from a template or from the creator.
 */
#include "battle/battle_dialog_enemy.h"

#include <optional>

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "text/text_typer.h"

namespace hw {

namespace {

// One row of the template table. An empty `text_offset_y` leaves the bubble's own offset as it is.
struct Shape {
  double dir;
  bool show_spike, wide_spike;
  double up, down, left, right;
  std::optional<double> text_offset_y;
};

constexpr Shape kTemplates[] = {
    {180, true, true, 20, 65, 0, 190, {}},  // spike left, the box to the right of the anchor
    {0, true, true, 20, 65, 190, 0, {}},    // spike right
    {180, true, false, 42, 42, 0, 65, {}},  // small box, narrow spike left
    {0, true, false, 42, 42, 65, 0, {}},    // small box, narrow spike right
    {180, false, false, 2, 2, 24, 24, -6},  // a one-line tag without a spike
};

// Stands ahead of the speaker's markup, so these are the settings the text begins with.
const std::string kTyperPrefix = "{shadow false}{color_text `black`}{speed 2}{font 2}";

}  // namespace

void battle_dialog_enemy::on_create() {
  depth = kBubbleDepth;
  visible = false;  // until its template is applied
  // Made before its text is known, because on_step ends a bubble that has no typer.
  auto* typer = runtime().create_depth<text_typer>(typer_x(), typer_y(), 0);
  typer->enemy_dialog = true;
  _inst = typer->id();
  timer[0] = 1;
}

void battle_dialog_enemy::apply_template() {
  // The range is tested first, so the cast only sees values the table can hold. A fraction such as
  // 2.5 casts to 2, differs from itself and is refused; NaN fails the range test.
  if (!(template_id >= 0 && template_id < std::size(kTemplates) && template_id == static_cast<int>(template_id)))
    return;
  const Shape& s = kTemplates[static_cast<std::size_t>(template_id)];
  dir = s.dir;
  show_spike = s.show_spike;
  wide_spike = s.wide_spike;
  up = s.up;
  down = s.down;
  left = s.left;
  right = s.right;
  if (s.text_offset_y) text_offset_y = *s.text_offset_y;
}

void battle_dialog_enemy::on_timer(int) {
  apply_template();
  visible = true;
  // The cast holds only while `_inst` names a text_typer. The closing {pause}{end} lets the typer
  // end after the reader's confirm, which on_step then notices.
  if (auto* typer = static_cast<text_typer*>(runtime().find(_inst)))
    typer->set_text(kTyperPrefix + "{depth " + rt::to_display_string(kBubbleGlyphDepth) + "}" + text + "{pause}{end}");
}

void battle_dialog_enemy::on_step() {
  // Tested before anything else, so a confirm closes a fast bubble even while its text is still
  // being typed.
  if (fast && Input_IsPressed(game_of(*this), INPUT::CONFIRM)) {
    runtime().destroy(*this);
    return;
  }
  rt::Instance* typer = runtime().find(_inst);
  if (!typer) {
    runtime().destroy(*this);
    return;
  }
  // This also brings the typer to the template's corner, as it was created while `left` and `up`
  // were still 0: template 1 at x 300 puts it at 110.
  typer->x = typer_x();  // the text follows a moving bubble
  typer->y = typer_y();
}

// Corners, outline and fill around the inner rectangle (x - left, y - up) to (x + right, y + down),
// then the spike on the side `dir` names.
void battle_dialog_enemy::on_draw() {
  rt::Renderer& r = runtime().renderer();
  const rt::SpriteRegistry& sprites = runtime().sprites();
  const rt::SpriteId corner = sprites.find("spr_battle_dialog_enemy_corner");
  const rt::SpriteId pixel = sprites.find("spr_pixel");
  const rt::SpriteInfo* corner_info = sprites.get(corner);
  if (!corner_info) return;
  const double cw = corner_info->width, ch = corner_info->height;
  // Template 0 at (100, 100) gives an inner rectangle from (100, 80) to (290, 165), so w is 190
  // and h is 85. The border of one corner's size lies outside it.
  const double x0 = x - left, y0 = y - up, x1 = x + right, y1 = y + down;
  const double w = left + right, h = up + down;
  // One picture serves all four corners: each is placed at an outer corner of the box, and a
  // negative scale mirrors it back inwards.
  r.draw_sprite_ext(corner, 0, x0 - cw, y0 - ch, 1, 1, 0, rt::c_white, 1);
  r.draw_sprite_ext(corner, 0, x0 - cw, y1 + ch, 1, -1, 0, rt::c_white, 1);
  r.draw_sprite_ext(corner, 0, x1 + cw, y0 - ch, -1, 1, 0, rt::c_white, 1);
  r.draw_sprite_ext(corner, 0, x1 + cw, y1 + ch, -1, -1, 0, rt::c_white, 1);
  r.draw_sprite_stretched_ext(pixel, 0, x0, y0 - ch, w, 1, rt::c_black, 1);
  r.draw_sprite_stretched_ext(pixel, 0, x0 - cw, y0, 1, h, rt::c_black, 1);
  r.draw_sprite_stretched_ext(pixel, 0, x0, y1 + ch - 1, w, 1, rt::c_black, 1);
  r.draw_sprite_stretched_ext(pixel, 0, x1 + cw - 1, y0, 1, h, rt::c_black, 1);
  // Two overlapping fills form a cross that leaves the corner squares to their pictures. With
  // corners 8 wide and w 190 this one is 7 + 190 + 7 = 204 wide, which just fits between the side
  // lines.
  r.draw_sprite_stretched_ext(pixel, 0, x0 - cw + 1, y0, (cw - 1) + w + (cw - 1), h, rt::c_white, 1);
  r.draw_sprite_stretched_ext(pixel, 0, x0, y0 - ch + 1, w, (ch - 1) + h + (ch - 1), rt::c_white, 1);
  if (!show_spike) return;
  const rt::SpriteId spike =
      sprites.find(wide_spike ? "spr_battle_dialog_enemy_spike_wide" : "spr_battle_dialog_enemy_spike");
  // Drawn last, so the spike lies over the outline. A `dir` other than these four values gives no
  // spike.
  if (dir == 180) r.draw_sprite_ext(spike, 0, x0 - cw, y, 1, 1, 0, rt::c_white, 1);
  if (dir == 0) r.draw_sprite_ext(spike, 0, x1 + cw, y, -1, 1, 0, rt::c_white, 1);
  if (dir == 90) r.draw_sprite_ext(spike, 0, x, y0 - ch, -1, 1, 90, rt::c_white, 1);
  if (dir == 270) r.draw_sprite_ext(spike, 0, x, y1 + ch, 1, 1, 90, rt::c_white, 1);
}

void battle_dialog_enemy::on_clean_up() {
  if (rt::Instance* typer = runtime().find(_inst)) runtime().destroy(*typer);
}

rt::FieldRef battle_dialog_enemy::member_field(std::string_view name) {
  // The field is called `template_id` because `template` is a reserved word in C++; by name it is
  // still reached as "template".
  rt::FieldRef own = rt::find_member(name, {{"text", &text},
                                            {"template", &template_id},
                                            {"fast", &fast},
                                            {"dir", &dir},
                                            {"show_spike", &show_spike},
                                            {"wide_spike", &wide_spike},
                                            {"up", &up},
                                            {"down", &down},
                                            {"left", &left},
                                            {"right", &right},
                                            {"text_offset_x", &text_offset_x},
                                            {"text_offset_y", &text_offset_y},
                                            {"_inst", &_inst}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
