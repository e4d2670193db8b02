#pragma once
// Colours are 24-bit values with red in the low byte.
#include <string_view>

namespace hw {

inline constexpr int kColourWhite = 16777215;

constexpr int make_colour(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// The colour a name stands for; names match exactly, anything else is white.
int GetColorFromString(std::string_view name);

}  // namespace hw
