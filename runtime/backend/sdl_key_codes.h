#pragma once
// The virtual-key number of an SDL key event: letters follow the keyboard layout (by key code),
// every other key its position (by scan code). 0 for keys without a number.
#include <SDL.h>

namespace rt {

int virtual_key_of(SDL_Scancode scancode, SDL_Keycode keycode);

}  // namespace rt
