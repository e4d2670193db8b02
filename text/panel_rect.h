#pragma once
// Filled rectangles of the dialog box and the caption panel, all drawn through this one call.
#include "runtime/runtime.h"

namespace hw {

// The 1x1 white picture that rectangles are stretched from.
inline constexpr const char* kPixelSprite = "spr_pixel";

void fill_rect(rt::Runtime& runtime, double x, double y, double width, double height, int colour, double alpha);

}  // namespace hw
