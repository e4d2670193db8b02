/*
 * Works out the dialog pieces from fixed screen numbers and the measures passed in, holding no
 * state, so equal input gives an equal layout.
 */
#include "text/dialog_layout.h"

namespace hw {
namespace {

constexpr double kOptionStep = 30;
constexpr double kOptionsRight = 604;

// The inset is 6 on each side, so width and height lose 12: the 578 by 152 box gets a 566 by 140
// panel.
FramedRect framed(Rect white) {
  return {white, {white.x + 6, white.y + 6, white.width - 12, white.height - 12}};
}

}  // namespace

Spot dialog_text_position(bool top) { return top ? Spot{60, 30} : Spot{60, 340}; }

DialogLayout layout_dialog(bool top, double length, double w, double h) {
  DialogLayout l;
  l.box = framed({32, top ? 10.0 : 320.0, 578, 152});
  l.name_tag = framed({32, top ? 166.0 : 264.0, length + 22, 52});
  l.name_text = {50, top ? 175.0 : 273.0};
  // The width cancels out on the right: left + w + 48 = 610, the box's own right edge (32 + 578).
  // At the bottom the options end at y 316, 4 above the box, however tall they are.
  double left = kOptionsRight - w - 42;
  l.options = top ? framed({left, 166, w + 48, h + 27}) : framed({left, 316 - h - 22, w + 48, h + 22});
  l.option_x = kOptionsRight - w - 5;
  l.heart_x = kOptionsRight - w - 20;
  return l;
}

// Option 3 is at 180 + 60 = 240 at the top and 271 - 60 = 211 at the bottom. side_heart_y() stays
// 17 below this, so change both together.
double option_text_y(bool top, int i) { return top ? 180 + kOptionStep * (i - 1) : 271 - kOptionStep * (i - 1); }

double side_heart_y(bool top, int i) { return top ? 197 + kOptionStep * (i - 1) : 288 - kOptionStep * (i - 1); }

}  // namespace hw
