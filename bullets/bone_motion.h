#pragma once
// What the walls and the fixed ring do to each of their bones: how long it lives, its linear
// slides in and out, and its jitter as it arrives.
#include <string_view>

namespace rt {
class Instance;
}

namespace hw {

class Game;

// A bone that slides in after `pause`, holds `duration` and slides out lives this long; -1 when
// it holds until the turn ends.
double sliding_bone_life(double duration, double pause);

// A linear tween of the bone's field from `start` by `change`.
void slide(Game& game, const rt::Instance& bone, std::string_view field, double start, double change, double frames,
           double delay);

// A small shake of the field, starting at once and over in seven frames: +2, +2, -1, -1, +1, +1, 0.
void jitter(Game& game, const rt::Instance& bone, std::string_view field);

}  // namespace hw
