#pragma once
// The rounded-square wrapper: a square of side `size` with corners rounded to radius
// `precision`, made of two rectangle wrappers and four circle pieces that it keeps in shape
// every frame. Its circles are made one frame after it, so their pieces exist then and the
// rectangles' pieces one frame after that.
#include <array>

#include "runtime/instance.h"

namespace hw {

class battle_board_extra_roundrect : public rt::Instance {
 public:
  double size = 100;
  double precision = 20;  // the corner radius
  double angle = 0;
  rt::InstanceId hrect = rt::kNoone, vrect = rt::kNoone;
  std::array<rt::InstanceId, 4> circles{rt::kNoone, rt::kNoone, rt::kNoone, rt::kNoone};

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override {}
  void on_destroy() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  double half_straight() const { return (size - 2 * precision) / 2; }
};

}  // namespace hw
