#pragma once
// Directions in degrees, counterclockwise from the right; y grows downward.
namespace hw::DIR {
inline constexpr double RIGHT = 0;
inline constexpr double UP = 90;
inline constexpr double LEFT = 180;
inline constexpr double DOWN = 270;
}  // namespace hw::DIR
