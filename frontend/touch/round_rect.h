#pragma once
// A filled rectangle with rounded corners in the draw colour and alpha.
namespace rt {
class Renderer;
}

namespace hw {

void fill_round_rect(rt::Renderer& r, double x1, double y1, double x2, double y2, double radius);

}  // namespace hw
