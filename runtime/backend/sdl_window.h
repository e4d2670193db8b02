#pragma once
// The SDL video system, one window and its OpenGL 3.3 core context.
#include <string>

struct SDL_Window;

namespace rt {

class SdlWindow {
 public:
  // Throws std::runtime_error when SDL, the window or the context cannot be made.
  SdlWindow(const std::string& caption, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  SDL_Window* get() const { return window_; }
  void* gl_context() const { return context_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace rt
