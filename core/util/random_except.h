#pragma once
// Random draws that avoid given values.
#include <optional>
#include <vector>

#include "runtime/random.h"

namespace hw {

// A real in [low, high) that equals none of `excluded`; nothing when the range holds no other value.
std::optional<double> random_range_except(rt::Random& random, double low, double high,
                                          const std::vector<double>& excluded);

// A whole number in [low, high] that equals none of `excluded`; nothing when every value is
// excluded (the draw would otherwise never end).
std::optional<long long> irandom_range_except(rt::Random& random, long long low, long long high,
                                              const std::vector<double>& excluded);

}  // namespace hw
