#pragma once
// The screen-layer effects: they read the finished room picture and draw over it in 640x480
// screen-layer coordinates, under the fader (-1500).
#include "core/effects/work_surface.h"
#include "runtime/instance.h"

namespace hw {

inline constexpr double kKaleidoscopeDepth = -1495;
inline constexpr double kBlurDepth = -1499;

// The room picture folded through the kaleidoscope shader. `time` is fixed at creation, so the
// pattern stands still unless someone changes the fields.
class obj_effect_kaleidoscope : public rt::Instance {
 public:
  double sides = 4, camera_angle = 1.58, angle = 3, length = 0.25;
  double time = 0;  // seconds since program start

  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// A two-pass gaussian blur of the whole picture. One frame after creation (so that its maker's
// values are in place) the amount eases to 0 over `duration` frames and the blur then removes
// itself; with a negative duration it stays at its amount until destroyed.
class obj_effect_blur : public rt::Instance {
 public:
  double var_blur_amount = 2;
  double duration = 30;
  double var_resolution_x = rt::kGameWidth, var_resolution_y = rt::kGameHeight;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  WorkSurface surface_;
  bool easing_ = false;
};

}  // namespace hw
