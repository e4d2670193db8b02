/*
 * Drives the dialog box from its step and draw events. A step checks whether the last page typer
 * still exists; if not, it opens one for the next queued page or destroys the box, and a box that
 * stays then steps its side menu. Drawing measures the texts, has layout_dialog turn the sizes
 * into rectangles and paints from back to front. The public fields can also be reached by name, so
 * page commands can change the name, font or options between two draws.
 */
#include "text/ui_dialog.h"

#include <algorithm>

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "text/dialog_queue.h"
#include "text/dialog_surroundings.h"
#include "text/panel_rect.h"
#include "text/rich_text.h"
#include "text/text_typer.h"

namespace hw {
namespace {

constexpr int kBlack = 0;
constexpr int kRed = make_colour(255, 0, 0);
// A player standing lower than this (plus its sprite's height) in the view gets the box on top.
constexpr double kPlayerLowInView = 130;

void play(const Game& game, std::string_view sound) {
  // An unwired sound service is skipped, so the box also works silently.
  if (game.state<TyperServices>().play_sound) game.state<TyperServices>().play_sound(sound);
}

// The order matters: black goes over white, and the white left uncovered is the frame.
void draw_framed(rt::Renderer& renderer, const FramedRect& r) {
  fill_rect(renderer, r.white.x, r.white.y, r.white.width, r.white.height, kWhite, 1);
  fill_rect(renderer, r.black.x, r.black.y, r.black.width, r.black.height, kBlack, 1);
}

}  // namespace

void ui_dialog::on_create() {
  Game& game = game_of(*this);
  depth = kDialogBoxDepth;
  if (rt::Instance* player = find_player(game)) {
    // Chosen once, from the player's height within the view. With a sprite 30 high the limit is
    // 160, so a player at 170 gets the box on top and one at exactly 160 does not. Without a
    // player the default stays.
    _top = player->y - dialog_view(game).y > kPlayerLowInView + player_sprite_height(game, *player);
    set_player_dialog_lock(game, false);
  }
}

void ui_dialog::on_step() {
  Game& game = game_of(*this);
  if (!game.exists(_inst)) {
    // Returning here keeps the menu from being stepped on a box that was just destroyed.
    if (Dialog_IsEmpty(game)) {
      game.destroy(*this);
      return;
    }
    open_page(game);
  }
  step_menu(game);
}

void ui_dialog::open_page(Game& game) {
  Spot at = dialog_text_position(_top);
  auto* typer = game.create<text_typer>(at.x, at.y);
  // The prefix comes before the page's own markup, so a page can set its own values after the
  // defaults; the closing pause and end come last.
  typer->set_text(kDialogPagePrefix + Dialog_Get(game) + "{pause}{end}");
  // The id is kept rather than the pointer, because the typer may be gone by the next step.
  _inst = typer->id();
}

// Runs before the page typer's end step, so a confirm that answers here and releases the page's
// pause there has the answer stored before the commands after the pause run.
void ui_dialog::step_menu(Game& game) {
  SideMenuStep step = step_side_menu(side, _top,
                                     {.up = Input_IsPressed(game, INPUT::UP),
                                      .down = Input_IsPressed(game, INPUT::DOWN),
                                      .confirm = Input_IsPressed(game, INPUT::CONFIRM)});
  for (int i = 0; i < step.moves; ++i) play(game, "snd_menu_switch");
  // Tests whether there is an answer, not its value, so option 0 counts too.
  if (step.answer) {
    if (game.state<TyperServices>().set_choice_flag) game.state<TyperServices>().set_choice_flag(*step.answer);
    play(game, "snd_menu_confirm");
  }
}

void ui_dialog::on_destroy() {
  Game& game = game_of(*this);
  // A box closed from outside takes its page with it.
  if (rt::Instance* page = game.find(_inst)) game.destroy(*page);
  set_player_dialog_lock(game, true);
}

// Goes over every text slot, not only the options in use. The margin is added after scaling: at
// scale 2 a text 40 wide gives 95, or 90 with font_chs.
double ui_dialog::widest_option(const Game& game) const {
  double margin = _font == "font_chs" ? 10 : 15;
  double widest = 0;
  for (const std::string& option : _choice_texts)
    widest = std::max(widest, measure_rich_text(game, _font, option).width * scale + margin);
  return widest;
}

// The name is measured at every draw, so a changed name resizes its tag at once. The options'
// height is summed at the first draw that has options and then stays until temp is cleared; three
// options 16 high give 96.
void ui_dialog::measure(const Game& game) {
  length = measure_rich_text(game, _font, _name).width * scale + 15;
  if (side.options() > 0 && !temp) {
    height = 0;
    for (int i = 0; i < side.options(); ++i) height += measure_rich_text(game, _font, _choice_texts[i]).height * 2;
    temp = true;
  }
}

void ui_dialog::on_draw_gui() {
  Game& game = game_of(*this);
  // Must come before the layout, which reads length and height.
  measure(game);
  DialogLayout layout = layout_dialog(_top, length, widest_option(game), height);
  draw_framed(game.renderer(), layout.box);
  if (_show_name) {
    draw_framed(game.renderer(), layout.name_tag);
    draw_rich_text(game, _font, layout.name_text.x, layout.name_text.y,
                   "[scale," + rt::to_display_string(scale) + "]" + _name);
  }
  if (side.options() > 0) draw_side_menu(game, layout);
}

void ui_dialog::draw_side_menu(Game& game, const DialogLayout& layout) {
  draw_framed(game.renderer(), layout.options);
  std::string scale_tag = "[scale," + rt::to_display_string(scale) + "]";
  // Rows count from 1 for option_text_y, while the texts are stored from 0.
  for (int i = 1; i <= side.options(); ++i)
    draw_rich_text(game, _font, layout.option_x, option_text_y(_top, i), scale_tag + _choice_texts[i - 1]);
  // A negative id means the sprite was not found; the options are still drawn, only without the
  // heart.
  rt::SpriteId heart = game.sprites().find("spr_battle_soul_red");
  if (heart >= 0 && side.heart_shown())
    game.renderer().draw_sprite_ext(heart, 0, layout.heart_x, side.souly, 1, 1, 90, kRed, 1);
}

rt::FieldRef ui_dialog::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_top", &_top},
                                             {"_inst", &_inst},
                                             {"_show_name", &_show_name},
                                             {"_name", &_name},
                                             {"_font", &_font},
                                             {"scale", &scale},
                                             {"_choice", &side.count},
                                             {"_choice1", &_choice_texts[0]},
                                             {"_choice2", &_choice_texts[1]},
                                             {"_choice3", &_choice_texts[2]},
                                             {"_choice4", &_choice_texts[3]},
                                             {"_choice5", &_choice_texts[4]},
                                             {"_choice_select", &side.select},
                                             {"souly", &side.souly},
                                             {"temp", &temp},
                                             {"height", &height},
                                             {"length", &length},
                                         });
  // Names not listed above go to the base class, so inherited fields stay reachable.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
