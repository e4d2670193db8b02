/*
 * Reports a message on stderr, then in a box if a display seems present, and exits.
 */
#include "runtime/fatal_error.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace rt {

void fatal_error(std::string_view message) {
  std::cerr << "fatal: " << message << std::endl;
  // The driver is null until SDL video is initialised; then the environment variables for X11 or
  // Wayland decide instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool has_display = driver ? std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy"
                                  : std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (has_display) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", std::string(message).c_str(), nullptr);
  std::exit(1);
}

}  // namespace rt
