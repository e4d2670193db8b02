/*
 * Turns an SDL key event into one virtual-key number by trying three sources in turn. Letters are
 * settled first, by the character the layout gives and then by position; other keys go through a
 * table of scan codes, and what the table lacks is tried as a function key. The first match wins,
 * and a key that matches nowhere comes out as 0, which the input code drops.
 */
#include "runtime/backend/sdl_key_codes.h"

#include <array>

#include "runtime/input/key_codes.h"

namespace rt {
namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  int key;
};

// Each scan code appears once, so the order of rows does not matter, but several may share a
// number: Return, Return2 and keypad Enter all give Enter. Digits are spelled out because SDL
// places 0 after 9, so one offset from Digit0 would not fit them. The array size must match the
// number of rows.
constexpr std::array<ScancodeKey, 68> kNamedKeys{{
    {SDL_SCANCODE_BACKSPACE, key::Backspace},
    {SDL_SCANCODE_AC_BACK, key::Backspace},  // a phone's back button
    {SDL_SCANCODE_TAB, key::Tab},
    {SDL_SCANCODE_RETURN, key::Enter},
    {SDL_SCANCODE_RETURN2, key::Enter},
    {SDL_SCANCODE_KP_ENTER, key::Enter},
    {SDL_SCANCODE_PAUSE, key::Pause},
    {SDL_SCANCODE_CAPSLOCK, key::CapsLock},
    {SDL_SCANCODE_ESCAPE, key::Esc},
    {SDL_SCANCODE_SPACE, key::Space},
    {SDL_SCANCODE_PAGEUP, key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, key::PageDown},
    {SDL_SCANCODE_END, key::End},
    {SDL_SCANCODE_HOME, key::Home},
    {SDL_SCANCODE_LEFT, key::Left},
    {SDL_SCANCODE_UP, key::Up},
    {SDL_SCANCODE_RIGHT, key::Right},
    {SDL_SCANCODE_DOWN, key::Down},
    {SDL_SCANCODE_PRINTSCREEN, key::PrintScreen},
    {SDL_SCANCODE_INSERT, key::Insert},
    {SDL_SCANCODE_DELETE, key::Delete},
    {SDL_SCANCODE_0, key::Digit0},
    {SDL_SCANCODE_1, key::Digit0 + 1},
    {SDL_SCANCODE_2, key::Digit0 + 2},
    {SDL_SCANCODE_3, key::Digit0 + 3},
    {SDL_SCANCODE_4, key::Digit0 + 4},
    {SDL_SCANCODE_5, key::Digit0 + 5},
    {SDL_SCANCODE_6, key::Digit0 + 6},
    {SDL_SCANCODE_7, key::Digit0 + 7},
    {SDL_SCANCODE_8, key::Digit0 + 8},
    {SDL_SCANCODE_9, key::Digit0 + 9},
    {SDL_SCANCODE_LGUI, key::LeftWindows},
    {SDL_SCANCODE_RGUI, key::RightWindows},
    {SDL_SCANCODE_APPLICATION, key::Application},
    {SDL_SCANCODE_KP_0, key::Numpad0},
    {SDL_SCANCODE_KP_1, key::Numpad0 + 1},
    {SDL_SCANCODE_KP_2, key::Numpad0 + 2},
    {SDL_SCANCODE_KP_3, key::Numpad0 + 3},
    {SDL_SCANCODE_KP_4, key::Numpad0 + 4},
    {SDL_SCANCODE_KP_5, key::Numpad0 + 5},
    {SDL_SCANCODE_KP_6, key::Numpad0 + 6},
    {SDL_SCANCODE_KP_7, key::Numpad0 + 7},
    {SDL_SCANCODE_KP_8, key::Numpad0 + 8},
    {SDL_SCANCODE_KP_9, key::Numpad0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, key::NumpadAdd},
    {SDL_SCANCODE_KP_MINUS, key::NumpadSubtract},
    {SDL_SCANCODE_KP_PERIOD, key::NumpadDecimal},
    {SDL_SCANCODE_KP_DIVIDE, key::NumpadDivide},
    {SDL_SCANCODE_NUMLOCKCLEAR, key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, key::ScrollLock},
    {SDL_SCANCODE_LSHIFT, key::LeftShift},
    {SDL_SCANCODE_RSHIFT, key::RightShift},
    {SDL_SCANCODE_LCTRL, key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, key::RightCtrl},
    {SDL_SCANCODE_LALT, key::LeftAlt},
    {SDL_SCANCODE_RALT, key::RightAlt},
    {SDL_SCANCODE_SEMICOLON, key::Semicolon},
    {SDL_SCANCODE_EQUALS, key::Equals},
    {SDL_SCANCODE_COMMA, key::Comma},
    {SDL_SCANCODE_MINUS, key::Minus},
    {SDL_SCANCODE_PERIOD, key::Period},
    {SDL_SCANCODE_SLASH, key::Slash},
    {SDL_SCANCODE_GRAVE, key::Backquote},
    {SDL_SCANCODE_LEFTBRACKET, key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, key::RightBracket},
    {SDL_SCANCODE_APOSTROPHE, key::Quote},
}};

// SDL numbers F1 to F12 and F13 to F24 in two separate runs, while the virtual keys run on without
// a gap. F15, for example, is 2 past F13 and gives F1 + 12 + 2.
int function_key(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return key::F1 + (scancode - SDL_SCANCODE_F1);
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return key::F1 + 12 + (scancode - SDL_SCANCODE_F13);
  return 0;
}

}  // namespace

int virtual_key_of(SDL_Scancode scancode, SDL_Keycode keycode) {
  // This must come before the position tests: on a French layout the key at the Q position types
  // "a" and has to give A.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return key::A + (keycode - SDLK_a);
  // Reached when the layout gives no Latin letter, as on a Cyrillic one, so the key still counts
  // by its place.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return key::A + (scancode - SDL_SCANCODE_A);
  for (const ScancodeKey& k : kNamedKeys)
    if (k.scancode == scancode) return k.key;
  return function_key(scancode);
}

}  // namespace rt
