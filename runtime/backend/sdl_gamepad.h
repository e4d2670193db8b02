#pragma once
// Gamepads through SDL's game controller API, with face buttons reported by position.
union SDL_Event;

namespace rt {

class Input;

// Starts SDL's game controller subsystem and marks gamepads supported when it runs. Call once
// after SDL_Init and before pumping events: the controllers already plugged in then arrive as
// device-added events.
bool start_sdl_gamepads(Input& input);

// Handles the controller events (device added and removed, buttons, axes); false for others.
bool feed_sdl_gamepad_event(Input& input, const SDL_Event& event);

}  // namespace rt
