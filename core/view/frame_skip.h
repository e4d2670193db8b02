#pragma once
// Frame skip: with n above 0 the world draws one frame in every n + 1. Kept in FLAG_TEMP::FRAME_SKIP.
namespace hw {

class Game;

// Stores AMOUNT when it is 0 or more; false for a negative, infinite or not-a-number amount.
bool Game_SetFrameSkip(Game& game, double amount);
double Game_GetFrameSkip(const Game& game);  // 0 when never set

}  // namespace hw
