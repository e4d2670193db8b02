/*
 * Converts markup values between text and their typed form.
 */
#include "text/markup_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hw {

std::optional<double> parse_markup_number(std::string_view token) {
  // from_chars does not accept a leading plus sign.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return std::nullopt;
  double d = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
  // Requiring the parse to end at the token's end refuses "12px"; the finite test refuses "inf"
  // and "nan".
  if (ec != std::errc{} || end != token.data() + token.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::string markup_text_of(const MarkupValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  const auto* d = std::get_if<double>(&v);
  if (!d) return "";
  char buf[64];
  if (*d == std::floor(*d) && std::fabs(*d) < 1e18) {
    // Negative zero would print as "-0", so zero is replaced by a plain 0.0.
    std::snprintf(buf, sizeof buf, "%.0f", *d == 0 ? 0.0 : *d);
  } else {
    std::snprintf(buf, sizeof buf, "%.6g", *d);
  }
  return buf;
}

}  // namespace hw
