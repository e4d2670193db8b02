#pragma once
// One axis of a shake, as the camera runs two of them and a shaker one. The owner keeps the
// fields under its own names; this binds them for the shared rule.
namespace rt {
class Random;
}

namespace hw {

struct ShakeAxis {
  double& distance;  // amplitude in pixels; 0 or less is at rest
  double& speed;     // frames to hold each offset
  bool& random;      // random offsets instead of alternating ones
  double& decrease;  // amplitude lost per step (alternating: per negative half-step)
  double& pos;       // offset now applied
  double& time;      // frames left before the next step
  bool& positive;    // the next alternating half-step is the positive one
};

// One frame of a running shake (distance above 0): holds the offset while the hold counter runs,
// else takes a step and restarts the counter, so a new offset comes every speed + 1 frames.
void shake_step(const ShakeAxis& axis, rt::Random& random);

}  // namespace hw
