#include "runtime/input/pad_verbs.h"

namespace rt {
namespace {

bool axis_pushed(double value, PadControl::Kind kind) {
  return kind == PadControl::Kind::AxisNegative ? value <= -PadVerbs::kDeadZone : value >= PadVerbs::kDeadZone;
}

}  // namespace

bool PadVerbs::active(const Gamepads& pads, std::string_view verb, int slot, When when) const {
  if (!pads.connected(slot)) return false;
  for (const PadVerbBinding& b : profile_) {
    if (b.verb != verb) continue;
    const PadControl& c = b.control;
    bool on = false;
    if (c.kind == PadControl::Kind::Button) {
      // Now counts a button tapped within this frame; before, the button was down when the
      // frame began: held and not new, or let go during this frame.
      bool held = pads.held(slot, c.index), pressed = pads.pressed(slot, c.index);
      on = when == When::Now ? held || pressed : (held && !pressed) || pads.released(slot, c.index);
    } else {
      auto axis = static_cast<PadAxis>(c.index);
      on = axis_pushed(when == When::Now ? pads.axis(slot, axis) : pads.previous_axis(slot, axis), c.kind);
    }
    if (on) return true;
  }
  return false;
}

bool PadVerbs::held(const Gamepads& pads, std::string_view verb, int slot) const {
  return active(pads, verb, slot, When::Now);
}

bool PadVerbs::pressed(const Gamepads& pads, std::string_view verb, int slot) const {
  return active(pads, verb, slot, When::Now) && !active(pads, verb, slot, When::Before);
}

}  // namespace rt
