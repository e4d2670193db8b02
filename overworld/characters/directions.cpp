/*
 * Turns degrees into table positions and parses bracketed field names, accepting only the exact
 * values 0, 90, 180 and 270.
 */
#include "overworld/characters/directions.h"

#include <charconv>

namespace hw {

std::optional<int> facing_index(double degrees) {
  for (int i = 0; i < 4; ++i)
    if (degrees == kFacings[i]) return i;
  return std::nullopt;
}

std::optional<FacingField> split_facing_field(std::string_view name) {
  const std::size_t open = name.find('[');
  if (open == std::string_view::npos || open == 0 || !name.ends_with(']')) return std::nullopt;
  std::string_view digits = name.substr(open + 1, name.size() - open - 2);
  int degrees = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), degrees);
  // Parsing stops at the first non-digit, so the end check rejects `move[90x]`; empty brackets
  // fail with an error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  std::optional<int> index = facing_index(degrees);
  if (!index) return std::nullopt;
  // The base is a view into `name`, valid only as long as the caller's characters are.
  return FacingField{name.substr(0, open), *index};
}

}  // namespace hw
