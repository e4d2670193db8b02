#pragma once
// Text with an outline: copies in the outline colours around it, then the text on top.
#include <string_view>

namespace rt {
class Renderer;
}

namespace hw {

struct OutlinedText {
  int top_colour, bottom_colour;
  double alpha;
  int outline_top_colour, outline_bottom_colour;
  double outline_alpha;
  double outline_distance;
  int outline_copies;
  double xscale = 1, yscale = 1, angle = 0;
};

// With n copies at distance d, the outline copies sit d pixels away at 0, 360/n, 2*360/n ...
// degrees; the top colour tints the glyphs' upper corners and the bottom colour the lower ones.
void draw_text_colour_outline(rt::Renderer& renderer, double x, double y, std::string_view text,
                              const OutlinedText& style);

}  // namespace hw
