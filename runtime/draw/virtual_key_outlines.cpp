/*
 * Outlines each virtual key in a colour chosen by whether it is held, with SavedDrawState
 * restoring the caller's style on return.
 */
#include "runtime/draw/virtual_key_outlines.h"

#include "runtime/draw/saved_draw_state.h"
#include "runtime/input/touch.h"

namespace rt {

namespace {
constexpr int kOutline = 0xFFFFFF;
constexpr int kOutlineHeld = 0x00FFFF;  // yellow
}  // namespace

void draw_virtual_key_outlines(Renderer& r, const Touch& touch) {
  SavedDrawState keep(r);
  r.set_alpha(1);
  for (const VirtualKey& v : touch.virtual_keys()) {
    r.set_colour(v.holding ? kOutlineHeld : kOutline);
    // The far corner is the key's last pixel: left 10 with width 20 ends at 29.
    r.draw_rectangle(v.left, v.top, v.left + v.width - 1, v.top + v.height - 1, true);
  }
}

}  // namespace rt
