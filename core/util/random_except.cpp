#include "core/util/random_except.h"

#include <algorithm>

namespace hw {

namespace {
bool is_excluded(double v, const std::vector<double>& excluded) {
  return std::find(excluded.begin(), excluded.end(), v) != excluded.end();
}
}  // namespace

std::optional<double> random_range_except(rt::Random& random, double low, double high,
                                          const std::vector<double>& excluded) {
  // A real draw meets an excluded value practically never; the bound only ends a degenerate range
  // (low == high == an excluded value), which holds nothing to give.
  for (int tries = 0; tries < 1000; ++tries) {
    double v = random.real_range(low, high);
    if (!is_excluded(v, excluded)) return v;
  }
  return std::nullopt;
}

std::optional<long long> irandom_range_except(rt::Random& random, long long low, long long high,
                                              const std::vector<double>& excluded) {
  long long lo = std::min(low, high), hi = std::max(low, high);
  bool any_admissible = false;
  for (long long v = lo; v <= hi && !any_admissible; ++v) any_admissible = !is_excluded(static_cast<double>(v), excluded);
  if (!any_admissible) return std::nullopt;
  long long v = random.integer_range(lo, hi);
  while (is_excluded(static_cast<double>(v), excluded)) v = random.integer_range(lo, hi);
  return v;
}

}  // namespace hw
