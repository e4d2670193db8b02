#pragma once
// The overworld menu: the name panel with LV, HP and gold, the ITEM / STAT / CELL commands and
// the page each opens on the right. One page runs per frame; a dialog box appearing closes the
// right-hand page and, once the box has gone, the menu. The cursors of the lists keep their rows
// while the menu stays open.
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

namespace MENU_PAGE {
inline constexpr int CLOSING = -1, MAIN = 0, ITEMS = 1, OPERATIONS = 2, STATISTICS = 3, PHONE = 4;
}  // namespace MENU_PAGE

namespace MENU_COMMAND {
inline constexpr int ITEM = 0, STAT = 1, CELL = 2;
}  // namespace MENU_COMMAND

// A player standing lower than this (plus its sprite's height) in the view gets the name panel
// moved down by kNamePanelDrop.
inline constexpr double kPlayerLowInMenu = 130;
inline constexpr double kNamePanelDrop = 270;

class ui_menu : public rt::Instance {
 public:
  bool _top = false;
  int _menu = MENU_PAGE::MAIN;
  int _choice = MENU_COMMAND::ITEM;
  int _choice_item = 0;
  int _choice_item_operate = 0;
  int _choice_phone = 0;
  std::string _prefix;
  rt::InstanceId _inst_name = rt::kNoone, _inst_menu = rt::kNoone, _inst_item = rt::kNoone,
                 _inst_item_use = rt::kNoone, _inst_item_info = rt::kNoone, _inst_item_drop = rt::kNoone,
                 _inst_stat_0 = rt::kNoone, _inst_stat_1 = rt::kNoone, _inst_phone = rt::kNoone;
  std::string _phone;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_user(int n) override;  // 0: rebuild the right-hand page
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void set_page(int page);
  void rebuild();
  void rebuild_items(Game& g);
  void rebuild_statistics(Game& g);
  void rebuild_phone(Game& g);
  std::string command_text(Game& g) const;

  // One handler per page (ui_menu_input.cpp).
  void step_main(Game& g);
  void step_items(Game& g);
  void step_operations(Game& g);
  void step_statistics(Game& g);
  void step_phone(Game& g);

  // Drawing (ui_menu_draw.cpp).
  void draw_name_panel(Game& g) const;
  void draw_right_page(Game& g) const;
};

}  // namespace hw
