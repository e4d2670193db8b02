#pragma once
// What the room-pass effects share: at its depth in the room's draw pass, after every deeper
// instance has drawn, an effect copies the frame drawn so far, covers it with black and redraws
// the copy altered at room position 0,0. Several chain by depth, each working on the result of
// the one before (screens -1494, glitch -1496, rgb -1497, gray -1498).
#include "core/effects/work_surface.h"
#include "runtime/instance.h"

namespace hw {

class frame_effect : public rt::Instance {
 public:
  void on_draw() final;
  void on_clean_up() override;

 protected:
  // Draws the altered copy; blend and shader are the caller's again afterwards.
  virtual void redraw(rt::Renderer& r, int copy) = 0;
  // The bottom-right corner of the black cover, in room coordinates.
  virtual double cover_width() const { return rt::kGameWidth; }
  virtual double cover_height() const { return rt::kGameHeight; }

 private:
  WorkSurface surface_;
};

}  // namespace hw
