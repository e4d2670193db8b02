#pragma once
// The screen-zone scheme: three columns on the right act as Enter, Shift and C, and the rest of
// the screen as a direction pad around (140, 360). Up to four touches; a key is held exactly
// while some touch wants it, and a second finger on a held key presses it anew.
#include "frontend/touch/scheme_keys.h"
#include "runtime/instance.h"

namespace hw {

inline constexpr int kZonePadEvent = 0;

class mobile_control : public rt::Instance {
 public:
  static constexpr double kUnwanted = 1, kWanted = 0.5;
  // One mark per key: Up, Down, Left, Right, Enter, Shift, C.
  double cu = kUnwanted, cd = kUnwanted, cl = kUnwanted, cr = kUnwanted, cz = kUnwanted, cx = kUnwanted,
         cg = kUnwanted;
  int _m = 0;    // the pad is taken this frame
  int _ak = 0;   // the first key the touch under examination wants (0 none)
  int _ak2 = 0;  // its second
  int i = 0;     // the touch under examination

  void on_create() override;
  void on_begin_step() override;
  void on_user(int n) override;
  void on_clean_up() override;
  void on_draw() override {}
  void on_draw_gui() override;

  const SchemeKeys& keys() const { return keys_; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void examine_touch(int touch);
  void steer_pad();
  void apply_marks();

  SchemeKeys keys_;
};

}  // namespace hw
