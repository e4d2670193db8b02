#pragma once
// Feeds one SDL event into the runtime's input state; the window platform calls it for every
// event it pumps (after start_sdl_gamepads from sdl_gamepad.h, for the pads).
union SDL_Event;

namespace rt {

class Runtime;

void feed_sdl_input_event(Runtime& runtime, const SDL_Event& event);

}  // namespace rt
