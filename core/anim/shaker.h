#pragma once
// Shakes a named number field of an instance around the value it had when the shake began.
// A class target splits at the first step into one shaker per live instance. The shaker removes
// itself once its target is gone, lacks the field or the amplitude is used up; the field keeps the
// last value written.
#include <optional>
#include <string>

#include "core/anim/shake_axis.h"
#include "runtime/instance.h"

namespace hw {

class shaker : public rt::Instance {
 public:
  int target = rt::kNoone;  // an instance, or a class
  std::string var_name;
  double shake_distance = 0;
  double shake_speed = 0;
  bool shake_random = false;
  double shake_decrease = 1;
  double delay = 0;  // frames to wait before the first shake step

  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void split_class_target();
  ShakeAxis axis() { return {shake_distance, shake_speed, shake_random, shake_decrease, _shake_pos, _shake_time, _shake_positive}; }

  std::optional<double> _shake_base;
  double _shake_pos = 0;
  double _shake_time = 0;
  bool _shake_positive = true;
};

}  // namespace hw
