/*
 * Finds a colour by walking a small fixed table of names from front to back, with white as the
 * fallback.
 */
#include "core/util/colours.h"

#include <array>
#include <utility>

namespace hw {

namespace {
// Red sits in the low byte, so orange is 255 + 160 * 256 + 64 * 65536 = 4235519.
constexpr std::array<std::pair<std::string_view, int>, 14> kNamedColours{{
    {"white", make_colour(255, 255, 255)},
    {"black", make_colour(0, 0, 0)},
    {"red", make_colour(255, 0, 0)},
    {"yellow", make_colour(255, 255, 0)},
    {"gray", make_colour(128, 128, 128)},
    {"grey", make_colour(128, 128, 128)},
    {"gray_dark", make_colour(64, 64, 64)},
    {"gray_light", make_colour(192, 192, 192)},
    {"lime", make_colour(0, 255, 0)},
    {"purple", make_colour(128, 0, 128)},
    {"orange", make_colour(255, 160, 64)},
    {"blue", make_colour(0, 0, 255)},
    {"aqua", make_colour(0, 255, 255)},
    {"green", make_colour(0, 128, 0)},
}};
}  // namespace

int GetColorFromString(std::string_view name) {
  for (const auto& [n, colour] : kNamedColours)
    if (n == name) return colour;
  // The comparison is case-sensitive, so "Red" ends up here as well.
  return kColourWhite;
}

}  // namespace hw
