#pragma once
// The logo screen's date greetings: each a caption of its own, several on the same day.
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace hw {

inline constexpr int kGreetingFrames = 120;

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st" ...
std::string ordinal(int n);
// Thursday's joke first, then the two anniversaries, in the chosen language.
std::vector<std::string> logo_greetings(const rt::Date& date, bool chinese);

}  // namespace hw
