#pragma once
// The platform over SDL: events into the runtime (gamepads included), a window close ends the
// game, the frame loop sleeps to the frame rate (there is no vsync to lean on), the locale gives
// the language.
#include <functional>
#include <memory>

#include "runtime/backend/sdl_window.h"
#include "runtime/platform.h"

union SDL_Event;

namespace rt {

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(std::unique_ptr<SdlWindow> window);
  void poll(Runtime& runtime) override;
  void pace(double frame_rate) override;
  double millis() const override;
  std::string system_language() const override;
  bool open_url(const std::string& url) override;
  bool warp_mouse(double window_x, double window_y) override;
  SdlWindow& window() { return *window_; }
  // A tool drawn over the game sees every event first; the game never sees one it takes.
  std::function<bool(const SDL_Event&)> take_event;

 private:
  std::unique_ptr<SdlWindow> window_;
  unsigned long long start_ticks_;
  double next_frame_ms_ = 0;
  bool gamepads_started_ = false;
};

}  // namespace rt
