#pragma once
// The colours of the title menu's texts.
#include "core/util/colours.h"

namespace hw {

inline constexpr int kMenuWhite = kColourWhite;
inline constexpr int kMenuYellow = make_colour(255, 255, 0);
inline constexpr int kMenuGrey = make_colour(128, 128, 128);
inline constexpr int kMenuDarkGrey = make_colour(64, 64, 64);

}  // namespace hw
