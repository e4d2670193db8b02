#pragma once
// The four sides of the soul: the logical direction input and the raw key of each, and the unit
// step towards it on screen (y grows downward). Reversed modes read every input as the opposite
// side's.
#include <array>

#include "core/input/input_codes.h"
#include "runtime/input/key_codes.h"

namespace hw {

enum class Side { Up, Down, Left, Right };

struct SideInfo {
  int input;  // the logical direction input
  int key;    // the raw key of the green modes' second shield
  double dx, dy;
};

inline constexpr std::array<SideInfo, 4> kSides{{
    {INPUT::UP, rt::key::W, 0, -1},
    {INPUT::DOWN, rt::key::S, 0, 1},
    {INPUT::LEFT, rt::key::A, -1, 0},
    {INPUT::RIGHT, rt::key::D, 1, 0},
}};

constexpr const SideInfo& side_info(Side s) { return kSides[static_cast<std::size_t>(s)]; }

constexpr Side opposite(Side s) {
  switch (s) {
    case Side::Up: return Side::Down;
    case Side::Down: return Side::Up;
    case Side::Left: return Side::Right;
    case Side::Right: break;
  }
  return Side::Left;
}

// The side an input of side `s` stands for in a mode.
constexpr Side mapped(Side s, bool reversed) { return reversed ? opposite(s) : s; }

}  // namespace hw
