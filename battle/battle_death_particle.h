#pragma once
// Dissolves a beaten figure's picture into rising dust. A fight creates it at the figure's
// position, at the depth the dust should show at, sets `sprite` (and the scales) in the same
// frame and hides its own figure. From the next frame a scan line runs down the picture, 8 rows a
// frame, sending a dust particle up from every other pixel of the picture's shape on it, while
// the part above the line vanishes. It ends when the scan has passed the picture (or the screen's
// bottom) and the last particle has died, releasing its particles, surface and mask.
#include "runtime/instance.h"

namespace hw {

class battle_death_particle : public rt::Instance {
 public:
  rt::SpriteId sprite = -1;  // the picture, drawn with its own origin at the position
  double scale_x = 1, scale_y = 1;
  double _line = 0;  // the scan line, a screen row

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override;
  void on_clean_up() override;

  int particle_system() const { return system_; }
  int surface() const { return surface_; }
  rt::InstanceId mask() const { return mask_; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void start();
  void scan_row();
  bool scan_done() const;

  int system_ = -1;
  int surface_ = -1;
  rt::InstanceId mask_ = rt::kNoone;
  double bottom_ = 0;  // the picture's bottom edge
};

// The picture's collision shape, against which the scan tests its points. Draws nothing.
class battle_death_particle_collision : public rt::Instance {
 public:
  void on_draw() override {}
};

}  // namespace hw
