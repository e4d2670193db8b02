#pragma once
// What the controller needs of the board, reached by class name and its named fields: where it
// stands, and the tweens that move and resize it from a set of turn settings.
namespace rt {
class Instance;
}

namespace hw {

class Game;

// Centre and the distances from it to the main rectangle's inner edges; the resting board when
// there is none.
struct BoardFrame {
  double x = 320, y = 320;
  double up = 65, down = 65, left = 283, right = 283;
};

inline constexpr int kTurnBoardKeys = 1;   // the board during the turn: turn settings 1 to 16
inline constexpr int kRestBoardKeys = 17;  // the board after it: 17 to 32

rt::Instance* board_of(Game& game);
BoardFrame board_frame(Game& game);
// Six tweens on the board (x, y, up, down, left, right) towards the set of turn settings that
// starts at `first_key`, made even where nothing changes.
void tween_board_to_turn_info(Game& game, int first_key);

}  // namespace hw
