#pragma once
// The soul as the menu cursor: linear tweens on every soul instance from where the soul stood at
// the start of the frame, so a tween issued late in the frame still starts from the frame's spot.
namespace hw {

class Game;
struct CursorSpot;

void cursor_move_x(Game& game, double to, int frames);
void cursor_move_y(Game& game, double to, int frames);
void cursor_move(Game& game, const CursorSpot& to, int frames);
// Opening a page from the buttons: the soul turns from 0 to 90 and moves there in 3 frames.
void cursor_into_page(Game& game, const CursorSpot& to);
// Back to page 0: beside the button that opened the page in 2 frames, upright in 3.
void cursor_back_to_button(Game& game, int button);

}  // namespace hw
