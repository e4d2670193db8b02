#pragma once
// A game value: a number or a string. A string that looks like a number stays a string.
#include <string>
#include <variant>

namespace rt {

using Value = std::variant<double, std::string>;

inline bool is_number(const Value& v) { return std::holds_alternative<double>(v); }
inline bool is_string(const Value& v) { return std::holds_alternative<std::string>(v); }

// The number a value holds, or `fallback` when it holds a string.
inline double as_number(const Value& v, double fallback = 0) {
  const double* d = std::get_if<double>(&v);
  return d ? *d : fallback;
}

// The string a value holds, or `fallback` when it holds a number.
inline std::string as_string(const Value& v, const std::string& fallback = "") {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : fallback;
}

// Numbers shown the way the game shows them: whole numbers without a fraction.
std::string to_display_string(const Value& v);

}  // namespace rt
