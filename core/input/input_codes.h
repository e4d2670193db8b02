#pragma once
// The constant groups of the logical inputs: codes, states and binding kinds.

namespace hw {

namespace INPUT {
inline constexpr int UP = 0;
inline constexpr int DOWN = 1;
inline constexpr int LEFT = 2;
inline constexpr int RIGHT = 3;
inline constexpr int CONFIRM = 4;
inline constexpr int CANCEL = 5;
inline constexpr int MENU = 6;
}  // namespace INPUT

namespace INPUT_STATE {
inline constexpr int NONE = 0;
inline constexpr int HELD = 1;
inline constexpr int PRESSED = 2;
inline constexpr int RELEASED = 3;
}  // namespace INPUT_STATE

namespace INPUT_TYPE {
inline constexpr int KEYBOARD = 0;  // button = key code, device ignored
inline constexpr int GAMEPAD = 1;   // device = pad slot, button = rt::PadButton value
inline constexpr int MOUSE = 2;     // button = rt::MouseButton value, device ignored
}  // namespace INPUT_TYPE

}  // namespace hw
