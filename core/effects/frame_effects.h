#pragma once
// The room-pass effects: a wall of scaled copies, row jitter, a colour-channel split and grey.
#include "core/effects/frame_effect.h"

namespace hw {

inline constexpr double kScreensDepth = -1494;
inline constexpr double kGlitchDepth = -1496;
inline constexpr double kRgbDepth = -1497;
inline constexpr double kGrayDepth = -1498;

// Copies scaled by `s` in a grid of 2*weight+1 columns by 2*height+1 rows centred on the screen.
class obj_effect_screens : public frame_effect {
 public:
  double weight = 2, height = 2, s = 0.2;
  void on_create() override { depth = kScreensDepth; }

 protected:
  void redraw(rt::Renderer& r, int copy) override;
  rt::FieldRef member_field(std::string_view name) override;
};

// Each row of the frame shifted sideways by its own random amount; now and then a bigger one.
class obj_effect_glitch : public frame_effect {
 public:
  double range_min = 5, range_max = 10;
  void on_create() override { depth = kGlitchDepth; }

 protected:
  void redraw(rt::Renderer& r, int copy) override;
  double cover_width() const override;
  double cover_height() const override;
  rt::FieldRef member_field(std::string_view name) override;
};

// Red, green and blue copies added up: red `range` up-left, blue `range` down-right, or each
// copy jittered on its own with `shake`.
class obj_effect_rgb : public frame_effect {
 public:
  double range = 0;
  bool shake = false;
  void on_create() override { depth = kRgbDepth; }

 protected:
  void redraw(rt::Renderer& r, int copy) override;
  rt::FieldRef member_field(std::string_view name) override;
};

class obj_effect_gray : public frame_effect {
 public:
  void on_create() override { depth = kGrayDepth; }

 protected:
  void redraw(rt::Renderer& r, int copy) override;
};

}  // namespace hw
