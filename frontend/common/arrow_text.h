#pragma once
// A value between a left and a right arrow, as the option screens show it: the arrow at an end
// of the range is grey, and a chosen row is yellow.
#include <string>
#include <string_view>

namespace hw {

inline constexpr std::string_view kMarkGray = "{color `gray`}";
inline constexpr std::string_view kMarkWhite = "{color `white`}";
inline constexpr std::string_view kMarkYellow = "{color `yellow`}";
inline constexpr std::string_view kMarkRed = "{color `red`}";

struct ArrowedValue {
  std::string_view left;  // the left arrow with any space that belongs to it
  std::string middle;
  std::string_view right;
  bool first = false, last = false;  // the value is at that end of its range
  bool chosen = false;
};

// At the first value: grey, the left arrow, then the text colour; at the last value grey comes
// just before the right arrow; elsewhere a chosen value starts yellow.
std::string arrow_text(const ArrowedValue& v);

}  // namespace hw
