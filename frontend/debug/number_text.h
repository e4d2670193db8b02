#pragma once
// Numbers as the debug overlay and prompts show them: whole numbers without a fraction.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace hw {

inline std::string number_text(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::array<char, 32> buf{};
  std::snprintf(buf.data(), buf.size(), "%g", v);
  return buf.data();
}

}  // namespace hw
