#pragma once
// A gain that moves linearly to a target over a time given in milliseconds.
#include <algorithm>

namespace rt {

class GainFade {
 public:
  GainFade() = default;
  explicit GainFade(double value) : value_(value), target_(value) {}

  void set(double target, double ms) {
    target_ = target;
    if (ms <= 0) {
      value_ = target;
      rate_ = 0;
    } else {
      rate_ = (target - value_) / (ms / 1000.0);
    }
  }
  void advance(double seconds) {
    if (value_ == target_) return;
    double next = value_ + rate_ * seconds;
    value_ = rate_ > 0 ? std::min(next, target_) : std::max(next, target_);
  }
  double value() const { return value_; }
  double target() const { return target_; }

 private:
  double value_ = 1;
  double target_ = 1;
  double rate_ = 0;  // gain per second
};

}  // namespace rt
