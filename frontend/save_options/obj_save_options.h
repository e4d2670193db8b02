#pragma once
// The save options screen's controller: pick the current save slot, and copy, move or delete the
// save in it. Copy and Move overwrite a target that holds anything only at a second Confirm, and
// Delete always asks first. Its texts are typers on the screen layer, made again every frame
// from the current slot's info file (user event 0).
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

namespace SAVE_OPTIONS_ROW {
inline constexpr int SLOT = 1, COPY = 2, MOVE = 3, DELETE = 4, BACK = 5;
}  // namespace SAVE_OPTIONS_ROW

inline constexpr const char* kSaveOptionsPrefix =
    "{skippable false}{gui true}{instant true}{shadow false}{font 1}{scale 2}{color `white`}";
inline constexpr int kSaveMessageFrames = 120;

class obj_save_options : public rt::Instance {
 public:
  int choice = SAVE_OPTIONS_ROW::SLOT;
  int select = 0;  // the target slot of Copy to and Move to
  bool ok = false;  // the chosen row's warning is armed
  int finish = 0;   // frames left of the result message
  int choice_previous = SAVE_OPTIONS_ROW::SLOT, select_previous = 0, slot_previous = 0;
  bool _failed = false;  // the last operation did not complete; its message is a red one
  std::string _prefix = kSaveOptionsPrefix;
  rt::InstanceId _inst_name = rt::kNoone, _inst_lv = rt::kNoone, _inst_time = rt::kNoone, _inst_room = rt::kNoone,
                 inst_slot = rt::kNoone, inst_copy = rt::kNoone, inst_copy_index = rt::kNoone,
                 inst_move = rt::kNoone, inst_move_index = rt::kNoone, inst_delete = rt::kNoone,
                 inst_back = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw_gui() override;

  // The text of the result message now due, in the current language ("" when none shows).
  std::string result_message() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void move_cursor();
  void move_target();
  void move_slot();
  void confirm();
  // Runs the operation of the chosen row on the current slot and `select` (save_operations.cpp).
  void run_operation();

  // The texts (save_options_texts.cpp).
  void rebuild_texts();
  void build_summary();
  void build_rows();
};

}  // namespace hw
