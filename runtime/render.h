#pragma once
// The drawing interface game code draws through. The window back end renders with OpenGL; the
// headless one accepts every call and drops it (or records it for tests).
#include "runtime/sprite.h"

namespace rt {

class Runtime;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void begin_frame(Runtime& /*runtime*/) {}
  virtual void end_frame(Runtime& /*runtime*/) {}
  virtual void draw_sprite_ext(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                               double angle, int colour, double alpha) = 0;
};

}  // namespace rt
