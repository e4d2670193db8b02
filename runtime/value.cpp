/*
 * Turns a value into text: strings pass unchanged, finite whole numbers below 1e18 in size lose
 * their fraction, and 2.5 gives 2.50.
 */
#include "runtime/value.h"

#include <cmath>
#include <cstdio>

namespace rt {

std::string to_display_string(const Value& v) {
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  double d = std::get<double>(v);
  char buf[64];
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18) {
    std::snprintf(buf, sizeof buf, "%.0f", d);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", d);
  }
  return buf;
}

}  // namespace rt
