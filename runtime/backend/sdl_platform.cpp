/*
 * Runs the SDL side of the game loop: pumping events into the runtime, keeping time and holding
 * the frame rate, plus a few desktop services. Times are in milliseconds since construction, and
 * pacing measures its deadlines on that same clock.
 */
#include "runtime/backend/sdl_platform.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <string_view>

#include "runtime/backend/sdl_gamepad.h"
#include "runtime/backend/sdl_input.h"
#include "runtime/runtime.h"

namespace rt {

SdlPlatform::SdlPlatform(std::unique_ptr<SdlWindow> window)
    : window_(std::move(window)), start_ticks_(SDL_GetPerformanceCounter()) {}

void SdlPlatform::poll(Runtime& runtime) {
  // The pads plugged in at start arrive as device-added events, so this comes before the first pump.
  if (!gamepads_started_) {
    start_sdl_gamepads(runtime.input());
    gamepads_started_ = true;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // With no hook set, each event goes to the game. The quit test below stands apart, so even an
    // event the hook took can end the game.
    if (!take_event || !take_event(event)) feed_sdl_input_event(runtime, event);
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
      runtime.game_end();
  }
}

double SdlPlatform::millis() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_ticks_) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Deadlines advance by whole frames from the last deadline, not from now, so a slightly late frame
// is made up by a shorter wait. The rate must be above zero.
void SdlPlatform::pace(double frame_rate) {
  const double frame_ms = 1000.0 / frame_rate;
  double now = millis();
  if (next_frame_ms_ == 0 || now - next_frame_ms_ > 4 * frame_ms) next_frame_ms_ = now;  // after a stall, start over
  next_frame_ms_ += frame_ms;
  while ((now = millis()) < next_frame_ms_) {
    const double left = next_frame_ms_ - now;
    // SDL_Delay can oversleep, so it stops short and the loop spins out the rest: with 10.5 ms
    // left it sleeps 9.
    if (left > 2) SDL_Delay(static_cast<Uint32>(left - 1));
  }
}

std::string SdlPlatform::system_language() const {
  std::string code = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      code = locales[0].language;
      for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The language string lives inside this block, so it is copied out first.
    SDL_free(locales);
  }
  return code.substr(0, 2);
}

bool SdlPlatform::open_url(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// Wayland lets no program move the pointer; SDL would only pretend.
bool SdlPlatform::warp_mouse(double window_x, double window_y) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!window_ || !window_->get() || (driver && std::string_view(driver) == "wayland")) return false;
  SDL_WarpMouseInWindow(window_->get(), static_cast<int>(std::lround(window_x)), static_cast<int>(std::lround(window_y)));
  return true;
}

}  // namespace rt
