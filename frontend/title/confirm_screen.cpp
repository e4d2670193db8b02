/*
 * Asks the player to confirm the entered name and then starts the new game. judge has to run
 * before build_confirm, because the title it stores is shown there and its verdict decides whether
 * Yes can be reached. Keys change the choice in step_confirm, which sends the highlight event to
 * recolour the answers. The way out is a fade to white, then cleared flags and the lobby.
 */
#include <array>
#include <string_view>

#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "frontend/title/menu.h"
#include "frontend/title/menu_colours.h"
#include "frontend/title/special_names.h"

namespace hw {

namespace {

// The name zooms from where the naming screen shows it to the middle of the screen.
struct NameTween {
  // The pointer and the name have to mean the same field: the start value is written through the
  // pointer, while the animation finds its target by name.
  double menu::*field;
  std::string_view name;
  double from, to;
};

constexpr std::array<NameTween, 3> kNameZoom = {{
    {&menu::_confirm_name_x, "_confirm_name_x", 280, 200},
    {&menu::_confirm_name_y, "_confirm_name_y", 72, 230},
    {&menu::_confirm_name_scale, "_confirm_name_scale", 2, 7},
}};
constexpr int kZoomFrames = 270;

constexpr int kChoiceNo = 0, kChoiceYes = 1;

constexpr int kWhiteOutFrames = 240;
constexpr int kBlackInFrames = 20;

void set_fader_colour(Game& game, int colour) {
  // Without a fader this does nothing.
  if (auto* f = game.first<fader>()) f->color = colour;
}

}  // namespace

void menu::judge() {
  Game& g = game();
  const NameVerdict v = judge_name(IsChs(g) ? chinese_names() : english_names(), _naming_name, g.global.debug);
  _confirm_title = v.title;
  _confirm_valid = v.valid;
  // Mode 2 is Hard on the settings screen. For any other name the mode stays as it was.
  if (v.hard_mode) g.global.mode = 2;
}

void menu::build_confirm() {
  Game& g = game();
  _inst_confirm_title = make_typer(180, 60, _confirm_title);
  _inst_confirm_no = make_typer(146, 400, IsChs(g) ? "{font 0}否" : "{font 1}No");
  _inst_confirm_yes = make_typer(460, 400, IsChs(g) ? "{font 0}是" : "{font 1}Yes");
  for (const NameTween& t : kNameZoom) {
    this->*t.field = t.from;
    // Removes an animation left from an earlier visit, so that two do not drive the same field.
    Anim_Destroy(g, id(), t.name);
    // Takes the change and not the end value: x goes from 280 to 200, so -80 is passed.
    Anim_Create(g, id(), t.name, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, t.from, t.to - t.from, kZoomFrames);
  }
  // A Confirm pressed at once therefore goes back and does not start the game.
  _choice_confirm = kChoiceNo;
  lay_out_typers();
  g.user_event(*this, MENU_EVENT::CONFIRM_HIGHLIGHT);
}

void menu::highlight_confirm() {
  recolour(_inst_confirm_no, -1, _choice_confirm == kChoiceNo ? kMenuYellow : kMenuWhite);
  int yes = _choice_confirm == kChoiceYes ? kMenuYellow : kMenuWhite;
  // A refused name keeps Yes dark grey whatever the choice is.
  if (!_confirm_valid) yes = kMenuDarkGrey;
  recolour(_inst_confirm_yes, -1, yes);
}

void menu::step_confirm() {
  static constexpr MenuKey kOrder[] = {MenuKey::Left, MenuKey::Right, MenuKey::Confirm};
  const std::optional<MenuKey> key = pressed_key(game(), kOrder);
  if (!key) return;
  switch (*key) {
    case MenuKey::Left: _choice_confirm = kChoiceNo; break;
    case MenuKey::Right:
      // This is what keeps a refused name out of the game: the choice cannot become Yes, so
      // Confirm can only lead back.
      if (!_confirm_valid) return;
      _choice_confirm = kChoiceYes;
      break;
    default:
      if (_choice_confirm == kChoiceYes) return set_state(MENU_STATE::NEW_GAME);
      // Without any save the player goes back to the naming; with saves, to the main menu.
      return set_state(layout() == MenuLayout::FirstStart ? MENU_STATE::NAMING : MENU_STATE::MAIN);
  }
  game().user_event(*this, MENU_EVENT::CONFIRM_HIGHLIGHT);
}

void menu::start_new_game_fade() {
  Game& g = game();
  set_fader_colour(g, kMenuWhite);
  Fader_Fade(g, -1, 1, kWhiteOutFrames);
  // As long as the fade, so the timer runs out when the screen has turned white.
  timer[0] = kWhiteOutFrames;
}

// A new game starts from the defaults in memory only: the save slot, its files, the info flags,
// the settings and the medals stay as they were.
void menu::enter_new_game() {
  Game& g = game();
  Flag_Clear(g, FLAG_TYPE::STATIC);
  Flag_Clear(g, FLAG_TYPE::DYNAMIC);
  Flag_Custom(g);
  Player_SetName(g, _naming_name);
  // 0 is black; start_new_game_fade had set the fader to white.
  set_fader_colour(g, 0);
  Fader_Fade(g, -1, 0, kBlackInFrames);
  g.room_goto(g.room_find("room_lobby"));
}

void menu::jitter_name() {
  // The flag flips on each call, so a new offset is drawn on every second call and held for the
  // one between.
  if (_confirm_name_update) {
    const double dx = game().random().real_range(-1, 1);
    const double dy = game().random().real_range(-1, 1);
    const double angle = game().random().real_range(-1, 1);
    _confirm_name_offset_x = dx;
    _confirm_name_offset_y = dy;
    _confirm_name_angle = angle;
  }
  _confirm_name_update = !_confirm_name_update;
}

void menu::draw_confirm_name() {
  rt::Renderer& r = game().renderer();
  r.set_font(r.font_find("font_menu"));
  r.set_colour(rt::c_white);
  // The shake is added only while drawing, so the fields that the zoom animates keep their own
  // values.
  r.draw_text_transformed(_confirm_name_x + _confirm_name_offset_x, _confirm_name_y + _confirm_name_offset_y,
                          _naming_name, _confirm_name_scale, _confirm_name_scale, _confirm_name_angle);
}

}  // namespace hw
