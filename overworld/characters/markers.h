#pragma once
// The overworld's small standalone objects: the landing marker of warps, the second wall kind,
// the parallax foreground pillar and the exclamation mark over the player's head.
#include "battle/block.h"
#include "runtime/instance.h"

namespace hw {

class hint_landmark : public rt::Instance {
 public:
  double landmark_id = -1;

  void on_create() override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

class block_corner : public block {};

// Drawn in front of the room; slides 1.2 times as fast as the camera for depth.
class char_pillar : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;

 private:
  double x_at_creation_ = 0;
};

class exclamation : public rt::Instance {
 public:
  double time = 60;  // frames of life
  double _count = 0;

  void on_create() override;
  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
