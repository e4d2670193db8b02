#pragma once
// The HP animation every heal goes through: the heal (or loss, when negative) reaches the HP in
// whole points over 10 frames and the animation goes after 13. It moves the live HP by its own
// share each step instead of owning it, so damage taken meanwhile stays taken and two heals at
// once both arrive in full (each clamped to 0..HP max as it lands).
#include "runtime/instance.h"

namespace hw {

class hp_anim : public rt::Instance {
 public:
  double hp = 0;         // the HP as this animation last left it
  double hp_offset = 0;  // the heal, written by the creator in its step
  double _moved = 0;     // how much of its share the animation has passed on already
  double _share = 0;     // the tweened part of the heal, 0 to the heal's reach

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
