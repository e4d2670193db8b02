#pragma once
// Heals reach the HP over a few frames through HP animations; games that don't run frames (bare
// boots) read the HP those animations will leave.
namespace hw {
class Game;
}

namespace test {

// The HP once the heals under way have arrived, each within 0 to HP max.
double hp_after_heals(hw::Game& game);

}  // namespace test
