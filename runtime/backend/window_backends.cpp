/*
 * Builds the window's back ends in order: the renderer needs the window the platform owns.
 */
#include "runtime/backend/window_backends.h"

#include "runtime/backend/openal_audio.h"

namespace rt {

WindowBackends make_window_backends(const std::string& caption, int width, int height) {
  auto platform = std::make_unique<SdlPlatform>(std::make_unique<SdlWindow>(caption, width, height));
  auto renderer = std::make_unique<GlRenderer>(platform->window().get());
  // The raw pointers are taken before the moves empty the locals; they last while backends owns
  // the objects.
  WindowBackends out{{}, platform.get(), renderer.get()};
  out.backends.platform = std::move(platform);
  out.backends.renderer = std::move(renderer);
  out.backends.audio = make_openal_audio();
  return out;
}

}  // namespace rt
