#pragma once
// A gain that moves linearly to a target over a time given in milliseconds, landing exactly on
// the target when the time is up.
namespace rt {

class GainFade {
 public:
  GainFade() = default;
  explicit GainFade(double value) : value_(value), target_(value) {}

  void set(double target, double ms) {
    target_ = target;
    remaining_ = ms / 1000.0;
    if (remaining_ <= 0) value_ = target;
  }
  void advance(double seconds) {
    if (value_ == target_) return;
    if (seconds >= remaining_ - kEpsilon) {
      value_ = target_;
      remaining_ = 0;
      return;
    }
    value_ += (target_ - value_) * (seconds / remaining_);
    remaining_ -= seconds;
  }
  double value() const { return value_; }
  double target() const { return target_; }

 private:
  static constexpr double kEpsilon = 1e-9;  // frame lengths summed in floating point
  double value_ = 1;
  double target_ = 1;
  double remaining_ = 0;  // seconds
};

}  // namespace rt
