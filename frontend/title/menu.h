#pragma once
// The title menu: one object runs the main menu (state 0), the naming screen (1), the name's
// confirmation (2) and the fade into a new game (3). Every text is a typer on the screen layer;
// each change of state rebuilds them (user event 0).
#include <span>
#include <string>
#include <string_view>

#include "frontend/title/main_menu_moves.h"
#include "frontend/title/menu_keys.h"
#include "frontend/title/naming_moves.h"
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr const char* kMenuPrefix = "{gui true}{instant true}{shadow false}{font 0}{scale 2}";

namespace MENU_STATE {
inline constexpr int MAIN = 0, NAMING = 1, CONFIRM = 2, NEW_GAME = 3;
}  // namespace MENU_STATE

namespace MENU_EVENT {
inline constexpr int REBUILD = 0, RECOLOUR = 1, MAIN_HIGHLIGHT = 2, NAMING_HIGHLIGHT = 3, JUDGE = 4,
                     CONFIRM_HIGHLIGHT = 5;
}  // namespace MENU_EVENT

class menu;

// A typer of a screen: where its id is kept, where it stands, and its text in both languages.
struct MenuText {
  rt::InstanceId menu::*field;
  double x, y;
  std::string_view english, chinese;
};

class menu : public rt::Instance {
 public:
  int _menu = MENU_STATE::MAIN;
  int _mode = 0;  // MenuLayout
  std::string _prefix = kMenuPrefix;
  int _choice = 0;
  int _choice_naming = 0, _choice_naming_letter = 0, _choice_naming_command = 0, _choice_confirm = 0;
  std::string _naming_name;
  std::string _confirm_title;
  bool _confirm_valid = true;
  double _confirm_name_x = 0, _confirm_name_y = 0, _confirm_name_scale = 0;
  double _confirm_name_offset_x = 0, _confirm_name_offset_y = 0, _confirm_name_angle = 0;
  bool _confirm_name_update = true;

  rt::InstanceId _inst_instruction = rt::kNoone, _inst_begin = rt::kNoone, _inst_settings = rt::kNoone,
                 _inst_credits = rt::kNoone, _inst_name = rt::kNoone, _inst_lv = rt::kNoone,
                 _inst_time = rt::kNoone, _inst_room = rt::kNoone, _inst_continue = rt::kNoone,
                 _inst_reset = rt::kNoone, _inst_save_options = rt::kNoone;
  rt::InstanceId _inst_naming_title = rt::kNoone, _inst_naming_letters = rt::kNoone,
                 _inst_naming_quit = rt::kNoone, _inst_naming_backspace = rt::kNoone,
                 _inst_naming_done = rt::kNoone, _inst_confirm_title = rt::kNoone, _inst_confirm_yes = rt::kNoone,
                 _inst_confirm_no = rt::kNoone;

  rt::InstanceId _change_inst = rt::kNoone;
  int _change_id = -1;
  int _change_color = 16777215;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw_gui() override;

  MenuLayout layout() const { return static_cast<MenuLayout>(_mode); }
  NamingCursor naming_cursor() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void set_state(int state);
  void rebuild();
  void recolour();
  // Sets the recolour operation's arguments and runs it.
  void recolour(rt::InstanceId typer, int glyph, int colour);
  rt::InstanceId make_typer(double x, double y, const std::string& text);
  // Makes a typer of each text in the current language.
  void make_typers(std::span<const MenuText> texts);
  void destroy_typers();
  // Has every typer lay out its glyphs now (typer user event 15), so single glyphs can be recoloured.
  void lay_out_typers();

  // The main menu (main_menu.cpp).
  void build_main();
  void build_first_start();
  void build_with_saves();
  void highlight_main();
  void step_main();
  void confirm_main();
  void draw_health_notice();

  // The naming screen (naming_screen.cpp).
  void build_naming();
  void highlight_naming();
  void step_naming();
  void set_naming_cursor(NamingCursor c);

  // The confirmation and the new game (confirm_screen.cpp).
  void build_confirm();
  void judge();
  void highlight_confirm();
  void step_confirm();
  void start_new_game_fade();
  void enter_new_game();
  void jitter_name();
  void draw_confirm_name();
};

}  // namespace hw
