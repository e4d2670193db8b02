#pragma once
// A value that runs to and fro between two bounds by `step` a move, upward while `back` is false.
// move() steps first and turns once a bound is reached; swing() turns at a bound first and then
// steps, as a rocking board does.
namespace hw {

struct PingPong {
  double step, low, high;

  void move(double& value, bool& back) const {
    value += back ? -step : step;
    turn_at_bounds(value, back);
  }
  void swing(double& value, bool& back) const {
    turn_at_bounds(value, back);
    value += back ? -step : step;
  }

 private:
  void turn_at_bounds(double value, bool& back) const {
    if (value >= high) back = true;
    else if (value <= low) back = false;
  }
};

}  // namespace hw
