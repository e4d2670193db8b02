#pragma once
// The storage-box screen: the bag on the left, one storage box on the right; confirm moves the
// item under the heart to the other column when that column has room. It waits for the dialog
// box that opened it to close, and makes no sound.
#include <string>

#include "runtime/instance.h"

namespace hw {

namespace BOX_STATE {
inline constexpr int WAITING = -1, ACTIVE = 0;
}  // namespace BOX_STATE

namespace BOX_COLUMN {
inline constexpr int BAG = 0, BOX = 1;
}  // namespace BOX_COLUMN

class ui_box : public rt::Instance {
 public:
  double box_slot = 0;
  int _state = BOX_STATE::WAITING;
  int _choice_mode = BOX_COLUMN::BAG;
  int _choice_item = 0;
  std::string _prefix;
  rt::InstanceId _inst_inventory = rt::kNoone, _inst_box = rt::kNoone, _inst_item_inventory = rt::kNoone,
                 _inst_item_box = rt::kNoone, _inst_finish = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_user(int n) override;  // 0: the headings and the hint; 1: the two lists
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void build_headings();
  void build_lists();
  void take_input();
  void move_item();
  void draw_column_placeholders(double left, int slots, bool box_column) const;
};

}  // namespace hw
