#pragma once
// The gamepad verbs the game gives the pad binding layer. The keyboard's `tab` verb and the
// touch verbs of the profile are never read, so they have no entry.
#include <array>

#include "runtime/input/pad_verbs.h"

namespace hw {

inline constexpr std::array<rt::PadVerbBinding, 20> kGamepadProfile{{
    {"up", rt::PadControl::axis_negative(rt::PadAxis::LeftY)},
    {"down", rt::PadControl::axis_positive(rt::PadAxis::LeftY)},
    {"left", rt::PadControl::axis_negative(rt::PadAxis::LeftX)},
    {"right", rt::PadControl::axis_positive(rt::PadAxis::LeftX)},
    {"confirm", rt::PadControl::button(rt::PadButton::FaceBottom)},
    {"cancel", rt::PadControl::button(rt::PadButton::FaceRight)},
    {"control", rt::PadControl::button(rt::PadButton::FaceLeft)},
    {"space", rt::PadControl::button(rt::PadButton::FaceTop)},
    {"aim_up", rt::PadControl::axis_negative(rt::PadAxis::RightY)},
    {"aim_down", rt::PadControl::axis_positive(rt::PadAxis::RightY)},
    {"aim_left", rt::PadControl::axis_negative(rt::PadAxis::RightX)},
    {"aim_right", rt::PadControl::axis_positive(rt::PadAxis::RightX)},
    {"pad_up", rt::PadControl::button(rt::PadButton::DpadUp)},
    {"pad_down", rt::PadControl::button(rt::PadButton::DpadDown)},
    {"pad_left", rt::PadControl::button(rt::PadButton::DpadLeft)},
    {"pad_right", rt::PadControl::button(rt::PadButton::DpadRight)},
    {"shoot", rt::PadControl::axis_positive(rt::PadAxis::TriggerLeft)},
    {"shoot", rt::PadControl::axis_positive(rt::PadAxis::TriggerRight)},
    {"select", rt::PadControl::button(rt::PadButton::Back)},
    {"pause", rt::PadControl::button(rt::PadButton::Start)},
}};

}  // namespace hw
