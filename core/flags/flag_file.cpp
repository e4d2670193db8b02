/*
 * Turns a flag table into one line of JSON and back. Reading goes through guard_flag_line first,
 * then the parser, then a check of each entry, so a bad entry costs just itself while a broken
 * line gives no table. Non-finite numbers survive the trip as small objects; drop_non_finite is a
 * separate step for callers that don't want them.
 */
#include "core/flags/flag_file.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/flags/flag_line_guard.h"

namespace hw {

namespace {

using nlohmann::json;

json non_finite_to_json(double d) {
  const char* text = std::isnan(d) ? "nan" : d > 0 ? "inf" : "-inf";
  return json{{"number", text}};
}

std::optional<double> non_finite_from_json(const json& j) {
  auto it = j.find("number");
  // The object must hold this one key and nothing else; other objects count as bad values.
  if (j.size() != 1 || it == j.end() || !it->is_string()) return std::nullopt;
  const std::string& s = it->get_ref<const std::string&>();
  if (s == "inf") return std::numeric_limits<double>::infinity();
  if (s == "-inf") return -std::numeric_limits<double>::infinity();
  if (s == "nan") return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

std::optional<int> slot_from_key(const std::string& key) {
  int slot = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), slot);
  // The whole key must be used up: "12a" and a number too large for an int are refused. "-4"
  // passes, and "007" gives slot 7.
  if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
  return slot;
}

// Booleans, arrays and null give nothing. Null is also what the guard leaves in place of an
// overflowing number, so those entries end up skipped.
std::optional<rt::Value> value_from_json(const json& j) {
  if (j.is_string()) return rt::Value(j.get<std::string>());
  if (j.is_number()) return rt::Value(j.get<double>());
  if (j.is_object()) {
    if (auto d = non_finite_from_json(j)) return rt::Value(*d);
  }
  return std::nullopt;
}

}  // namespace

std::string flag_table_to_line(const FlagTable& table) {
  json out = json::object();
  for (const auto& [slot, value] : table) {
    std::string key = std::to_string(slot);
    if (const std::string* s = std::get_if<std::string>(&value)) {
      out[key] = *s;
    } else {
      double d = std::get<double>(value);
      out[key] = std::isfinite(d) ? json(d) : non_finite_to_json(d);
    }
  }
  // Invalid UTF-8 in a string is replaced rather than thrown on: a name typed on the naming
  // screen is always valid, so this only guards against damaged data.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<FlagTable> flag_table_from_line(std::string_view line, int* skipped) {
  std::optional<GuardedLine> guarded = guard_flag_line(line);
  if (!guarded) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested on the next
  // line.
  json in = json::parse(guarded->text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return std::nullopt;
  FlagTable table;
  int bad = 0;
  for (const auto& [key, value] : in.items()) {
    std::optional<int> slot = slot_from_key(key);
    std::optional<rt::Value> v = value_from_json(value);
    if (slot && v) {
      // Two keys can name one slot, such as "007" and "7"; the one visited later wins.
      table[*slot] = std::move(*v);
    } else {
      ++bad;
    }
  }
  if (skipped) *skipped = bad;
  return table;
}

int drop_non_finite(FlagTable& table) {
  // The type test must come first: std::get<double> would throw on a string entry.
  return static_cast<int>(
      std::erase_if(table, [](const auto& entry) { return rt::is_number(entry.second) && !std::isfinite(std::get<double>(entry.second)); }));
}

}  // namespace hw
