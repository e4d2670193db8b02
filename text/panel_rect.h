#pragma once
// Filled rectangles of the dialog box and the caption panel, all drawn through this one call.
#include "runtime/render.h"

namespace hw {

// Fills width x height pixels from (x, y) in a colour and alpha; leaves the draw colour and alpha
// as they were. Nothing is drawn for an empty size.
void fill_rect(rt::Renderer& renderer, double x, double y, double width, double height, int colour, double alpha);

}  // namespace hw
