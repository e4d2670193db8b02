#pragma once
// The flicker that ends the epilepsy warning: a chain of steps 30 frames after Confirm, each
// setting the fader and naming the frames to the next; the last one leaves for the title menu.
#include <array>

namespace hw {

class Game;

enum class VeilColour { Black, Random, Unchanged };

struct FlickerStep {
  VeilColour colour;
  double alpha;  // below 0 keeps the fader's alpha
  int next;      // frames to the next step; 0 on the last, which plays no sound and leaves
};

inline constexpr int kFlickerDelay = 30;
inline constexpr std::array<FlickerStep, 8> kFlicker{{
    {VeilColour::Black, 1, 5},
    {VeilColour::Random, -1, 5},
    {VeilColour::Black, 0, 5},
    {VeilColour::Random, 1, 5},
    {VeilColour::Black, -1, 5},
    {VeilColour::Random, -1, 5},
    {VeilColour::Black, -1, 25},
    {VeilColour::Unchanged, 0, 0},
}};

// White, red, lime, green, blue and aqua, drawn with equal chance.
inline constexpr std::array<int, 6> kFlickerColours{16777215, 255, 65280, 32768, 16711680, 16776960};

// Applies step `index` to the fader and returns the frames to the next step (0 after the last).
int run_flicker_step(Game& game, int index);

}  // namespace hw
