#include "runtime/backend/sdl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace rt {

SdlWindow::SdlWindow(const std::string& caption, int width, int height) {
  // The game controller layer starts later, in start_sdl_gamepads: it reads the button-label hint
  // while it builds the mappings of the pads already plugged in.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open the window: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error("cannot make an OpenGL 3.3 context: " + why);
  }
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
#ifdef HARROWICK_SANITIZE
  // Destroying the last GL window unloads EGL, whose eglTerminate leaves a leak report behind:
  // under the sanitizers windows are only hidden and stay reachable until the process ends.
  static std::vector<SDL_Window*> kept;
  SDL_HideWindow(window_);
  kept.push_back(window_);
#else
  SDL_DestroyWindow(window_);
  SDL_Quit();
#endif
}

}  // namespace rt
