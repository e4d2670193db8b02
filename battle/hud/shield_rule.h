#pragma once
// The HUD's timed rules: how often karma drains, and one frame of the shield's energy (drain while
// raised, refill otherwise, by difficulty), kept within 0 to 120.
namespace hw {

class Game;

inline constexpr double kShieldFull = 120;

int karma_drain_interval(double mode);  // 0 Normal, 1 Easy, 2 Hard

// One frame of the shield with the shield key held or not; writes the shield globals.
void shield_frame(Game& game, bool key_held);
// The shield key: C on the keyboard (touch's left button is C too) or the pad's `control` verb.
bool shield_key_held(Game& game);

}  // namespace hw
