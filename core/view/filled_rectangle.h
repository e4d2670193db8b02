#pragma once
// A filled rectangle in its own colour and alpha, leaving the renderer's draw colour and alpha as
// they were: the veil of the fader and the black behind a missing border picture.
#include "runtime/render.h"

namespace hw {

// x2 and y2 are inclusive, as in every rectangle the renderer draws.
void fill_rectangle(rt::Renderer& r, double x1, double y1, double x2, double y2, int colour, double alpha);

}  // namespace hw
