#pragma once
namespace hw {

class world;

inline constexpr int kQuitFrames = 180;

// While Esc is held outside the overworld: "Quitting", a dot more at 60, 100 and 160 counted
// frames, and the game ends at 180. Releasing Esc starts it over.
void draw_quitting_countdown(world& w);

}  // namespace hw
