#pragma once
// The sound interface game code plays through: the OpenAL back end, or the headless one whose
// sounds keep their state and advance with the frame clock.
namespace rt {

class Audio {
 public:
  virtual ~Audio() = default;
  // Called once a frame with the frame's length in seconds.
  virtual void update(double /*seconds*/) {}
};

}  // namespace rt
