#pragma once
// The rectangle wrapper: keeps a polygon piece shaped as its rectangle, turned by `angle`, which
// grows by `rot` each frame. Its piece is made one frame after the wrapper.
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_board_extra_rect : public rt::Instance {
 public:
  double up = 30, down = 30, left = 30, right = 30;
  double angle = 0;
  double rot = 0;  // degrees per frame
  rt::InstanceId rect = rt::kNoone;

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override {}
  void on_destroy() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
