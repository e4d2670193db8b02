#include "frontend/touch/round_rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/render.h"

namespace hw {

// One triangle fan from the centre around the four corner arcs, so no pixel is covered twice
// and a translucent box stays evenly translucent.
void fill_round_rect(rt::Renderer& r, double x1, double y1, double x2, double y2, double radius) {
  constexpr int kArcSteps = 6;
  radius = std::min({radius, (x2 - x1) / 2, (y2 - y1) / 2});
  const rt::Point corners[4] = {{x2 - radius, y2 - radius}, {x1 + radius, y2 - radius},
                                {x1 + radius, y1 + radius}, {x2 - radius, y1 + radius}};
  std::vector<rt::Point> fan{{(x1 + x2) / 2, (y1 + y2) / 2}};
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s <= kArcSteps; ++s) {
      const double a = (c + static_cast<double>(s) / kArcSteps) * std::numbers::pi / 2;
      fan.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
    }
  fan.push_back(fan[1]);
  r.draw_primitive(rt::Primitive::TriangleFan, fan);
}

}  // namespace hw
