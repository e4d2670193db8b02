#pragma once
// The analogue stick of the stick-and-buttons scheme, at the bottom left: taps and drags within
// its reach drive it, and it holds the arrow keys whose sectors hold its angle.
#include "frontend/touch/scheme_keys.h"
#include "runtime/instance.h"
#include "runtime/screen_mapping.h"

namespace hw {

inline constexpr int kStickTapFrames = 3;

class obj_left_analog : public rt::Instance {
 public:
  double circle_area = 90;     // the inner radius and the knob's reach
  double circle_border = 180;  // beyond it touches are ignored
  double screen_size = 1;      // a factor on both radii
  bool is_using_analog = false;
  bool is_inside_diameter = false;
  double last_gui_pos_x = 0, last_gui_pos_y = 0;
  double dir_x = 0, dir_y = 0;  // the knob's offset from the centre

  void on_create() override;
  void on_begin_step() override;
  void on_timer(int n) override;
  void on_clean_up() override;
  void on_draw() override {}
  void on_draw_gui() override;

  const SchemeKeys& keys() const { return keys_; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void read_gestures();
  // Takes a touch position by its distance from the centre; one beyond the reach is ignored.
  void accept(rt::Point at);
  void drive();
  void let_go();

  SchemeKeys keys_;
};

}  // namespace hw
