#pragma once
// Mouse-over for the selection screen's pieces: the pointer's room position against a sprite's
// box at the piece's position and scales (an angle of 90 swaps the box's sides).
#include "runtime/instance.h"

namespace hw {

struct HoverChange {
  bool over = false;     // the pointer is over the box now
  bool entered = false;  // and was not last frame
  bool left = false;     // was, and is not now
};

// Compares with WAS_OVER, which it then updates.
HoverChange track_hover(rt::Instance& piece, rt::SpriteId sprite, double x, double y, double xscale, double yscale,
                        bool quarter_turn, bool& was_over);
bool left_pressed(const rt::Instance& piece);

}  // namespace hw
