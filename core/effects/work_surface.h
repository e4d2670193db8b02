#pragma once
// The 640x480 off-screen surface an effect owns. Every use checks that the renderer still has it
// and makes it again when it was lost, so an effect never draws into or from a dead surface.
#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/render.h"

namespace hw {

class WorkSurface {
 public:
  // The surface, made when missing.
  int get(rt::Renderer& r);
  // The frame drawn so far, copied into the surface.
  int copy_frame(rt::Renderer& r);
  void clear(rt::Renderer& r);  // to transparent
  void release(rt::Renderer& r);

 private:
  int id_ = -1;
};

// The shader by name with its uniforms set; the caller draws, then resets the shader.
void use_shader(rt::Renderer& r, const char* name,
                std::initializer_list<std::pair<const char*, std::vector<float>>> uniforms);

}  // namespace hw
