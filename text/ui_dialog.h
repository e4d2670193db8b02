#pragma once
// The overworld dialog box: shows the dialog queue's pages one by one, each typed by its own
// typer, with an optional name tag and a side menu answered with the heart. At most one exists;
// it holds the player still while it is open and removes itself once the queue is empty.
#include <array>
#include <string>

#include "runtime/instance.h"
#include "text/dialog_layout.h"
#include "text/side_menu.h"

namespace hw {

class Game;

inline constexpr double kDialogBoxDepth = -1501;
inline constexpr const char* kDialogPagePrefix =
    "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -1502}";

class ui_dialog : public rt::Instance {
 public:
  // Set from the page markup by the dialog-box commands of the typer.
  bool _top = false;
  rt::InstanceId _inst = rt::kNoone;
  bool _show_name = false;
  std::string _name;
  std::string _font = "font_dialog";
  double scale = 2;
  SideMenu side;  // `_choice`, `_choice_select`, `souly`
  std::array<std::string, kMaxSideOptions> _choice_texts;  // `_choice1` ... `_choice5`

  // Measures of the last draw; the options' height is measured once (`temp`) and kept.
  bool temp = false;
  double height = 0;
  double length = 0;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void open_page(Game& game);
  void step_menu(Game& game);
  double widest_option(const Game& game) const;
  void measure(const Game& game);
  void draw_side_menu(Game& game, const DialogLayout& layout);
};

}  // namespace hw
