#pragma once
// A small binding layer that reads gamepads as named verbs: a game gives it a profile that ties
// each verb to one or more controls (a button, or one direction of an axis) and asks, per frame,
// whether a verb is active for the default player (the first connected pad).
#include <span>
#include <string_view>

#include "runtime/input/gamepads.h"

namespace rt {

struct PadControl {
  enum class Kind { Button, AxisNegative, AxisPositive };
  Kind kind = Kind::Button;
  int index = 0;  // a PadButton or a PadAxis

  static constexpr PadControl button(PadButton b) { return {Kind::Button, static_cast<int>(b)}; }
  static constexpr PadControl axis_negative(PadAxis a) { return {Kind::AxisNegative, static_cast<int>(a)}; }
  static constexpr PadControl axis_positive(PadAxis a) { return {Kind::AxisPositive, static_cast<int>(a)}; }
};

// A verb with two controls is listed twice; it is active while either control is.
struct PadVerbBinding {
  std::string_view verb;
  PadControl control;
};

class PadVerbs {
 public:
  // An axis counts as pushed in a direction beyond this fraction of its travel.
  static constexpr double kDeadZone = 0.5;

  explicit PadVerbs(std::span<const PadVerbBinding> profile) : profile_(profile) {}

  // Active now; unknown verbs and a missing pad read false.
  bool held(const Gamepads& pads, std::string_view verb) const { return held(pads, verb, pads.first_connected()); }
  bool held(const Gamepads& pads, std::string_view verb, int slot) const;
  // Became active this frame.
  bool pressed(const Gamepads& pads, std::string_view verb) const {
    return pressed(pads, verb, pads.first_connected());
  }
  bool pressed(const Gamepads& pads, std::string_view verb, int slot) const;

 private:
  enum class When { Now, Before };
  bool active(const Gamepads& pads, std::string_view verb, int slot, When when) const;

  std::span<const PadVerbBinding> profile_;
};

}  // namespace rt
