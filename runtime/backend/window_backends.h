#pragma once
// Back ends for a real window: the SDL platform, the OpenGL renderer and OpenAL audio (silent on
// the headless mixer when no sound device opens).
#include <string>

#include "runtime/backend/gl_renderer.h"
#include "runtime/backend/sdl_platform.h"
#include "runtime/runtime.h"

namespace rt {

struct WindowBackends {
  Backends backends;
  SdlPlatform* platform;
  GlRenderer* renderer;
};

// Throws std::runtime_error when no window or GL context can be made.
WindowBackends make_window_backends(const std::string& caption = "", int width = kGameWidth, int height = kGameHeight);

}  // namespace rt
