#include "runtime/backend/sdl_input.h"

#include <SDL.h>

namespace rt {

void feed_sdl_input_event(Runtime& /*runtime*/, const SDL_Event& /*event*/) {}

}  // namespace rt
