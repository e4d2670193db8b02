#pragma once
// Room markers of the view. Each acts once, one frame after creation, so the room's settings for
// the instance are in place; neither draws anything.
#include "runtime/instance.h"
#include "runtime/sprite.h"

namespace hw {

// Cross-fades the border to `sprite` when it shows another picture. With a border chosen in the
// settings the world puts the chosen picture back in the next step, so this one only fades out.
class hint_border : public rt::Instance {
 public:
  rt::SpriteId sprite = -1;

  void on_create() override { timer[0] = 1; }
  void on_timer(int n) override;
  void on_draw() override {}

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// Shows the room at twice the size (a 320x240 view) until the camera's reset at the next room start.
class hint_half_size : public rt::Instance {
 public:
  void on_create() override { timer[0] = 1; }
  void on_timer(int n) override;
  void on_draw() override {}
};

}  // namespace hw
