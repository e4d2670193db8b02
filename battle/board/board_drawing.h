#pragma once
// Drawing steps the board, its pieces and covers share: alpha-only writes into a surface, filled
// quads, and the scene copy in room coordinates.
#include <span>

#include "battle/board/frame_shapes.h"
#include "runtime/draw/saved_draw_state.h"
#include "runtime/render.h"

namespace hw {

// For its lifetime, draws go into `surface` with only the alpha channel written and blending
// off, in opaque white; then the previous target, channels, blending and draw style come back.
class AlphaOnlyTarget {
 public:
  AlphaOnlyTarget(rt::Renderer& renderer, int surface);
  ~AlphaOnlyTarget();
  AlphaOnlyTarget(const AlphaOnlyTarget&) = delete;
  AlphaOnlyTarget& operator=(const AlphaOnlyTarget&) = delete;
  bool active() const { return active_; }

 private:
  rt::Renderer& r_;
  rt::SavedDrawState style_;
  rt::GpuState gpu_;
  bool active_;
};

void fill_quad(rt::Renderer& renderer, const Quad& quad);

// Copies the frame drawn so far into `surface` so that its pixel (x, y) holds what shows at room
// point (x, y): the same wherever the view stands, so a shaking camera moves the copy with the
// rest of the room.
void copy_frame_in_room_coordinates(rt::Renderer& renderer, int surface);

}  // namespace hw
