#pragma once
// The two touch-control schemes and the Backspace cycle between them: stick and buttons
// (`obj_left_analog` with `obj_touch_buttons`), screen zones (`mobile_control`), none.
// A scheme whose classes are not registered is skipped silently.
namespace hw {

class Game;

inline constexpr double kTouchSchemeDepth = -2001;

void queue_touch_tip(Game& game);
void create_stick_scheme(Game& game);
// stick and buttons -> screen zones -> none -> stick and buttons, each with its caption.
void cycle_touch_scheme(Game& game);

}  // namespace hw
