/*
 * Tests the room pointer against a sprite's scaled box and compares the result with the caller's
 * remembered flag, so one call per frame gives both the hover state and its edges. A sprite that
 * cannot be found counts as not hovered, which still reports a leave if the flag was set.
 */
#include "frontend/games/pointer_hover.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"

namespace hw {

HoverChange track_hover(rt::Instance& piece, rt::SpriteId sprite, double x, double y, double xscale, double yscale,
                        bool quarter_turn, bool& was_over) {
  rt::Runtime& rt = piece.runtime();
  HoverChange change;
  if (const rt::SpriteInfo* info = rt.sprites().get(sprite)) {
    // The box in sprite pixels around the origin, scaled, then turned a quarter when asked.
    double left = -info->xorigin * xscale, right = (info->width - info->xorigin) * xscale;
    double top = -info->yorigin * yscale, bottom = (info->height - info->yorigin) * yscale;
    if (quarter_turn) {
      const double l = left, r = right;
      // For example, a box of -10 to 30 across and -5 to 5 down becomes -5 to 5 across and -30 to
      // 10 down.
      left = top, right = bottom, top = -r, bottom = -l;
    }
    const rt::Point at = rt.input().mouse_room();
    const double dx = at.x - x, dy = at.y - y;
    // A negative scale swaps the edges, hence min and max. The far edge is excluded, so boxes that
    // touch do not both claim the shared edge.
    change.over = dx >= std::min(left, right) && dx < std::max(left, right) &&
                  dy >= std::min(top, bottom) && dy < std::max(top, bottom);
  }
  change.entered = change.over && !was_over;
  change.left = !change.over && was_over;
  was_over = change.over;
  return change;
}

bool left_pressed(const rt::Instance& piece) { return piece.runtime().input().mouse_pressed(rt::MouseButton::Left); }

}  // namespace hw
