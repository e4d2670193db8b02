#pragma once
// The four facings of the overworld, 0 right, 90 up, 180 left, 270 down, and tables kept per
// facing. A table entry is reachable by name as `name[degrees]` (`move[90]`, `res_idle_sprite[180]`):
// that is the form the typer's character commands and room creation code write.
#include <array>
#include <optional>
#include <string_view>

namespace hw {

inline constexpr std::array<int, 4> kFacings{0, 90, 180, 270};

namespace DIR {
inline constexpr int RIGHT = 0;
inline constexpr int UP = 90;
inline constexpr int LEFT = 180;
inline constexpr int DOWN = 270;
}  // namespace DIR

template <class T>
using PerFacing = std::array<T, 4>;

// The table position of a facing; none for any value that is not one of the four.
std::optional<int> facing_index(double degrees);

// Splits `name[degrees]` into its base name and table position; none for any other form or a
// value that is not one of the four facings.
struct FacingField {
  std::string_view base;
  int index;
};
std::optional<FacingField> split_facing_field(std::string_view name);

}  // namespace hw
