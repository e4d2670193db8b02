#pragma once
// Keyboard state by the platform's virtual-key numbers, per frame.
namespace rt {

class Input {
 public:
  // Ages the per-frame pressed and released marks; runs before the platform poll.
  void begin_frame() {}
};

}  // namespace rt
