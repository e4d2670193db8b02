#pragma once
// The timing of the colour tiles and the tweens by which they move the player.
#include <string_view>

namespace hw {

class Game;
class char_player;

enum PuzzleTimer { kPushBackTimer = 0, kSlideOnTimer = 1, kAllowStepTimer = 2, kStopMovingTimer = 3 };

inline constexpr int kMoveFrames = 10;    // a step, push or slide
inline constexpr int kStepWait = 16;      // from arrival (or a step's start) to the next step
inline constexpr int kCarryDelay = 6;     // from arrival to a push or slide
inline constexpr int kStopMovingWait = 12; // from a move's start until its tile lets go
// A refused push or slide lets the player step on when a plain tile would have.
inline constexpr int kRefusedCarryWait = kStepWait - kCarryDelay;

// A linear tween of the player's field by `change` over `frames` frames.
void tween_player(Game& game, char_player& player, std::string_view field, double change, int frames);
// The player's walk of one tile: position by (dx, dy) and the walking images.
void start_step(Game& game, char_player& player, double dx, double dy);

}  // namespace hw
