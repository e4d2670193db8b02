/*
 * Runs the title menu as a state machine in one object. on_step hands each frame to the step
 * method of the state in _menu, and set_state switches state by destroying the old typers and
 * building the new screen's. User events come back through on_user to the rebuild, recolour,
 * highlight and judge methods, which get no arguments and so work from the object's fields.
 * on_draw_gui adds what is drawn directly instead of by a typer, such as the name being typed.
 */
#include "frontend/title/menu.h"

#include <array>

#include "core/game.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "frontend/title/special_names.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace hw {

namespace {

// Typing this name restarts the whole game at once, in any state of the menu.
constexpr std::string_view kRestartName = "bhwcvd";

constexpr std::array kMenuStreams = {"_bgm_menu_spring_autumn", "_bgm_menu_summer", "_bgm_menu_winter"};

// Each member that owns a typer's id. destroy_typers and lay_out_typers walk this list, so a new
// id member has to be added here or its typer would outlive its screen. _change_inst stays out
// because it only refers to a typer owned by another member.
constexpr std::array kTyperFields = {
    &menu::_inst_instruction,     &menu::_inst_begin,        &menu::_inst_settings,     &menu::_inst_credits,
    &menu::_inst_name,            &menu::_inst_lv,           &menu::_inst_time,         &menu::_inst_room,
    &menu::_inst_continue,        &menu::_inst_reset,        &menu::_inst_save_options, &menu::_inst_naming_title,
    &menu::_inst_naming_letters,  &menu::_inst_naming_quit,  &menu::_inst_naming_backspace,
    &menu::_inst_naming_done,     &menu::_inst_confirm_title, &menu::_inst_confirm_yes, &menu::_inst_confirm_no,
};

}  // namespace

Game& menu::game() const { return game_of(*this); }

void menu::on_create() {
  Game& g = game();
  for (const char* stream : kMenuStreams) {
    const double id = g.global.get_number(stream, -1);
    // The fallback of -1 marks a stream with no id to stop, while 0 counts as a real id.
    if (id >= 0) g.audio().stop_sound(static_cast<rt::SoundId>(id));
  }
  rebuild();
}

void menu::set_state(int state) {
  // The state is stored first because rebuild picks the builder from _menu.
  _menu = state;
  rebuild();
}

void menu::on_step() {
  Game& g = game();
  set_screen_caption(g, "Menu", "菜单");
  switch (_menu) {
    case MENU_STATE::MAIN: step_main(); break;
    case MENU_STATE::NAMING: step_naming(); break;
    case MENU_STATE::CONFIRM: step_confirm(); break;
    default: break;
  }
  // _menu is read again after the switch, so a step that has just moved from naming to
  // confirmation already jitters the name in the same frame.
  if (_menu == MENU_STATE::CONFIRM || _menu == MENU_STATE::NEW_GAME) jitter_name();
  // The comparison ignores ASCII case. The restart name has six characters, just what
  // kNameLengthMax lets the player type.
  if (lower_case_name(_naming_name) == kRestartName) g.game_restart();
}

void menu::on_timer(int n) {
  if (n == 0) enter_new_game();
}

void menu::on_user(int n) {
  switch (n) {
    case MENU_EVENT::REBUILD: return rebuild();
    case MENU_EVENT::RECOLOUR: return recolour();
    case MENU_EVENT::MAIN_HIGHLIGHT: return highlight_main();
    case MENU_EVENT::NAMING_HIGHLIGHT: return highlight_naming();
    case MENU_EVENT::JUDGE: return judge();
    case MENU_EVENT::CONFIRM_HIGHLIGHT: return highlight_confirm();
    default: return;
  }
}

void menu::rebuild() {
  // The old typers go before any builder runs, since make_typers overwrites the id members and a
  // typer whose id was lost could no longer be found and destroyed.
  destroy_typers();
  switch (_menu) {
    case MENU_STATE::MAIN: return build_main();
    case MENU_STATE::NAMING: return build_naming();
    case MENU_STATE::CONFIRM: return build_confirm();
    case MENU_STATE::NEW_GAME: return start_new_game_fade();
    default: return;
  }
}

void menu::recolour() {
  auto* typer = dynamic_cast<text_typer*>(game().find(_change_inst));
  // Covers both an id that finds nothing and one that belongs to another class.
  if (!typer) return;
  const std::vector<rt::InstanceId>& glyphs = typer->glyphs();
  auto paint = [&](rt::InstanceId id) {
    if (auto* g = static_cast<text_single*>(game().find(id))) g->glyph.look.color_text.fill(_change_color);
  };
  // An id of -1 paints the whole typer. Any other value is an index into its glyphs, and one
  // outside the list paints nothing: with 62 glyphs, 0 to 61 are accepted.
  if (_change_id == -1) {
    for (rt::InstanceId id : glyphs) paint(id);
  } else if (_change_id >= 0 && static_cast<std::size_t>(_change_id) < glyphs.size()) {
    paint(glyphs[static_cast<std::size_t>(_change_id)]);
  }
}

// The arguments travel through one shared set of fields. highlight_naming calls this several times
// in a row, so each event has to read the fields before the next call overwrites them.
void menu::recolour(rt::InstanceId typer, int glyph, int colour) {
  _change_inst = typer;
  _change_id = glyph;
  _change_color = colour;
  game().user_event(*this, MENU_EVENT::RECOLOUR);
}

rt::InstanceId menu::make_typer(double at_x, double at_y, const std::string& text) {
  auto* typer = game().create_depth<text_typer>(at_x, at_y, 0);
  // The prefix comes first so that a text's own tags follow it: the naming title's {font 1} comes
  // after the prefix's {font 0}.
  typer->set_text(_prefix + text);
  return typer->id();
}

void menu::make_typers(std::span<const MenuText> texts) {
  // Read once for the whole batch, so the texts of one call share a language. Each new id goes
  // into the member its row points to, which must be one listed in kTyperFields.
  const bool chinese = IsChs(game());
  for (const MenuText& t : texts) this->*t.field = make_typer(t.x, t.y, std::string(chinese ? t.chinese : t.english));
}

void menu::destroy_typers() {
  for (rt::InstanceId menu::*field : kTyperFields) {
    if (rt::Instance* typer = game().find(this->*field)) game().destroy(*typer);
    // Clearing the id lets this run again at no cost, and members the next screen doesn't fill
    // stay at kNoone.
    this->*field = rt::kNoone;
  }
}

void menu::lay_out_typers() {
  for (rt::InstanceId menu::*field : kTyperFields)
    if (rt::Instance* typer = game().find(this->*field)) game().user_event(*typer, 15);
}

void menu::on_draw_gui() {
  Game& g = game();
  rt::Renderer& r = g.renderer();
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  switch (_menu) {
    case MENU_STATE::MAIN:
      if (IsChs(g)) draw_health_notice();
      break;
    case MENU_STATE::NAMING:
      r.set_font(r.font_find("font_menu"));
      r.set_colour(rt::c_white);
      // Drawn from _naming_name itself, so step_naming can add or erase a character without
      // rebuilding the typers.
      r.draw_text_transformed(280, 72, _naming_name, 2, 2, 0);
      break;
    default: draw_confirm_name(); break;
  }
}

rt::FieldRef menu::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_menu", &_menu},
                                             {"_mode", &_mode},
                                             {"_prefix", &_prefix},
                                             {"_choice", &_choice},
                                             {"_choice_naming", &_choice_naming},
                                             {"_choice_naming_letter", &_choice_naming_letter},
                                             {"_choice_naming_command", &_choice_naming_command},
                                             {"_choice_confirm", &_choice_confirm},
                                             {"_naming_name", &_naming_name},
                                             {"_confirm_title", &_confirm_title},
                                             {"_confirm_valid", &_confirm_valid},
                                             {"_confirm_name_x", &_confirm_name_x},
                                             {"_confirm_name_y", &_confirm_name_y},
                                             {"_confirm_name_scale", &_confirm_name_scale},
                                             {"_confirm_name_offset_x", &_confirm_name_offset_x},
                                             {"_confirm_name_offset_y", &_confirm_name_offset_y},
                                             {"_confirm_name_angle", &_confirm_name_angle},
                                             {"_confirm_name_update", &_confirm_name_update},
                                             {"_change_inst", &_change_inst},
                                             {"_change_id", &_change_id},
                                             {"_change_color", &_change_color},
                                         });
  // An empty variant means the name is not in the list above, and the base class then gets to look
  // for it.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
