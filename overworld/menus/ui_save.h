#pragma once
// The save dialog: the player browses the ten player slots with the summary of the slot under the
// cursor and saves the running game into it, or leaves. It waits while a dialog box is open, holds
// the player through `_moveable_save` while it exists and draws only on the screen layer.
// Browsing makes the shown slot current at once; whenever the dialog ends without a save that
// succeeded (Return, cancel, a failed write, a room change) the slot of its opening is current again.
#include <string>

#include "overworld/menus/menu_screen.h"
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr int kLastPlayerSlot = 9;

namespace SAVE_STATE {
inline constexpr int WAITING = -1, CHOOSING = 0, SAVED = 1;
}  // namespace SAVE_STATE

namespace SAVE_CHOICE {
inline constexpr int SAVE = 0, RETURN = 1;
}  // namespace SAVE_CHOICE

class ui_save : public rt::Instance {
 public:
  int _state = SAVE_STATE::WAITING;
  int _choice = SAVE_CHOICE::SAVE;
  int _slot = 0;
  int _slottemp = 0;
  std::string _prefix = kMenuFontPrefix;
  rt::InstanceId _inst_name = rt::kNoone, _inst_lv = rt::kNoone, _inst_time = rt::kNoone,
                 _inst_room = rt::kNoone, _inst_save = rt::kNoone, _inst_return = rt::kNoone;
  // Whether the last save wrote its files; the result line is red when it did not.
  bool saved = false;

  void on_create() override;
  void on_step() override;
  // 0: the preview while choosing, the save once saved.
  void on_user(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void step_choosing();
  void browse(int slot);
  void close();

  // The typers (save_dialog_texts.cpp).
  void build_preview();
  void save();
  void make_summary(const std::string& colour);
  void destroy_typers();
  rt::InstanceId make_typer(double x, double y, const std::string& text) {
    return make_menu_typer(game(), x, y, _prefix + text);
  }

  void draw_slot_column(int colour);
};

}  // namespace hw
