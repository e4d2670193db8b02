// The dot row with its label, and the Quit button's look.
#include <cmath>
#include <string>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/language.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/game_selection_pieces.h"
#include "frontend/games/obj_game_selection.h"
#include "text/rich_text.h"

namespace hw {
namespace {

constexpr double kDotStep = 30;

// Draws markup with y as its vertical middle and align_x as the share of its width that lies left
// of x: 0 starts at x, 0.5 centres, 1 ends there. A label 100 wide at x 620 with align_x 1 starts
// at 520.
void draw_aligned(const Game& game, const std::string& markup, double x, double y, double align_x) {
  const RichTextSize size = measure_rich_text(game, "font_dialog", markup);
  draw_rich_text(game, "font_dialog", x - size.width * align_x, y - size.height / 2, markup);
}

// Entries below 0 are the shop, 0 up to choice_mg - 1 the battles and the rest minigames, and both
// numbered groups count from 1. With choice_mg 5 and choice_max 7, choice 2 reads Battles 3/5 and
// choice 6 reads Minigames 2/3.
std::string section_label(const obj_game_selection& c, bool chinese) {
  if (c.choice < 0) return chinese ? "[font_dialog][scale,2]([font_chs]商店[font_dialog])" : "[font_menu][scale,2](Shop)";
  const bool minigame = c.choice >= c.choice_mg;
  const int n = minigame ? c.choice - c.choice_mg + 1 : c.choice + 1;
  const int of = minigame ? c.choice_max - c.choice_mg + 1 : c.choice_mg;
  const std::string count = std::to_string(n) + "/" + std::to_string(of) + ")";
  if (chinese) return std::string("[font_menu][scale,2]([font_chs]") + (minigame ? "小游戏" : "战斗") + "[font_menu] " + count;
  return std::string("[font_menu][scale,2](") + (minigame ? "Minigames " : "Battles ") + count;
}

}  // namespace

// A one-frame timer starts the first drift; on_timer then keeps rearming itself.
void obj_game_selection_scrollbar::on_create() { timer[0] = 1; }

// The arrows drift out for 25 frames and jump back every 40.
void obj_game_selection_scrollbar::on_timer(int n) {
  if (n != 0) return;
  // The animation is given the field by name, which is why member_field has to offer _arrow.
  Anim_Create(game_of(*this), id(), "_arrow", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0, 5, 25);
  timer[0] = 40;
}

void obj_game_selection_scrollbar::on_draw() {
  Game& game = game_of(*this);
  const obj_game_selection* c = game.first<obj_game_selection>();
  if (!c) return;
  rt::Renderer& r = game.renderer();
  const int count = c->choice_max - c->choice_min + 1;
  // With the default range of -1 to 4 there are 6 dots; at x 320 the first lies at 320 - 30 * 3 =
  // 230 and the last at 380.
  const double first = x - kDotStep * std::floor(count / 2.0);
  const rt::SpriteId dot = game.sprites().find("spr_battle_menu_item_scrollbar_dot");
  for (int k = 0; k < count; ++k) {
    const int entry = c->choice_min + k;
    const int tint = GameSelectionGetInfo(game, entry).enabled ? kTintWhite : kTintGrey;
    r.draw_sprite_ext(dot, entry == c->choice ? 1 : 0, first + kDotStep * k, y, 1, 1, 0, tint, 1);
  }
  // Ticks part the shop from the battles and the battles from the minigames.
  r.set_colour(kTintWhite);
  // Half a step before entry 0: with the first dot at 230 this is 230 + 30 - 15 = 245, between the
  // shop at 230 and entry 0 at 260.
  const double battles_tick = first + kDotStep * (0 - c->choice_min) - kDotStep / 2;
  r.draw_rectangle(battles_tick - 1, y - 6, battles_tick + 1, y + 5, false);
  if (c->choice_mg <= c->choice_max) {
    const double minigames_tick = first + kDotStep * (c->choice_mg - c->choice_min) - kDotStep / 2;
    r.draw_rectangle(minigames_tick - 1, y - 6, minigames_tick + 1, y + 5, false);
  }
  const rt::SpriteId arrow = game.sprites().find("spr_battle_menu_item_scrollbar_arrow");
  // An arrow shows only while there is an entry further that way. _arrow is subtracted on the left
  // and added on the right, so both drift outwards.
  if (c->choice != c->choice_min) r.draw_sprite_ext(arrow, 0, first - 15 - _arrow, y, 1, 1, 90, kTintWhite, 1);
  if (c->choice != c->choice_max)
    r.draw_sprite_ext(arrow, 0, first + kDotStep * (count - 1) + 15 + _arrow, y, 1, -1, 90, kTintWhite, 1);
  draw_aligned(game, section_label(*c, IsChs(game)), 620, 67, 1);
}

rt::FieldRef obj_game_selection_scrollbar::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"_arrow", &_arrow}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

void obj_game_selection_quit::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  r.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, kTintWhite, image_alpha);
  // Yellow goes with the button's frame 1, so picture and label change together.
  r.set_colour(image_index >= 1 ? kTintYellow : kTintWhite);
  draw_aligned(game,
               IsChs(game) ? "[scale,2][font_chs]退出\n[font_dialog][scale,1](X/Shift)"
                           : "[scale,2][font_dialog]Quit\n[scale,1](X/Shift)",
               62, 46, 0.5);
  r.set_colour(kTintWhite);
}

}  // namespace hw
