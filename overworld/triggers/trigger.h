#pragma once
// Invisible areas of an overworld room that answer characters walking in: user event 0 when a
// matching character overlaps while the trigger is not latched, user event 1 once when the last
// one leaves after that. The base enter latches, so a child that keeps it fires enter once in its
// life; a child that does not fires enter in every frame of overlap and never leave.
#include <string>

#include "runtime/instance.h"

namespace hw {

inline constexpr double kTriggerDepth = -100;
inline constexpr const char* kTriggerSprite = "spr_trigger";

class trigger : public rt::Instance {
 public:
  double user_char = -1;  // -1: any character; else the `char_id` that counts
  bool _triggered = false;
  bool _collided_previous = false;

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // What the marker says in debug mode; the base says nothing.
  virtual std::string debug_label() const { return ""; }

 private:
  bool matching_character_overlaps();
};

}  // namespace hw
