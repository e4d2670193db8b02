/*
 * Provides scoped alpha-only drawing, a quad fill and a copy of the frame that undoes the view's
 * position, size and turn.
 */
#include "battle/board/board_drawing.h"

#include "battle/board/polygon_geometry.h"

namespace hw {

AlphaOnlyTarget::AlphaOnlyTarget(rt::Renderer& renderer, int surface)
    : r_(renderer), style_(renderer), gpu_(renderer.gpu_state()), active_(renderer.surface_set_target(surface)) {
  // These settings change even if the surface could not be set, so callers check `active()` before
  // drawing.
  r_.gpu_set_colorwriteenable(false, false, false, true);
  r_.gpu_set_blendenable(false);
  r_.set_colour(rt::c_white);
  r_.set_alpha(1);
}

AlphaOnlyTarget::~AlphaOnlyTarget() {
  r_.gpu_set_colorwriteenable(gpu_.mask.r, gpu_.mask.g, gpu_.mask.b, gpu_.mask.a);
  r_.gpu_set_blendenable(gpu_.blend.enabled);
  // Reset only a target that was set here; `style_` restores the draw style afterwards in its own
  // destructor.
  if (active_) r_.surface_reset_target();
}

void fill_quad(rt::Renderer& renderer, const Quad& quad) {
  renderer.draw_primitive(rt::Primitive::TriangleFan, quad);
}

void copy_frame_in_room_coordinates(rt::Renderer& renderer, int surface) {
  if (!renderer.surface_set_target(surface)) return;
  const rt::View v = renderer.view();
  // A view size of 0 falls back to the full 640x480.
  const double w = v.width != 0 ? v.width : rt::kGameWidth, h = v.height != 0 ? v.height : rt::kGameHeight;
  const double sx = w / rt::kGameWidth, sy = h / rt::kGameHeight;
  // The inverse of the view: the frame's centre goes to the view's centre in the room, turned by
  // the view's angle and scaled to the view's size.
  const Point to_origin = from_piece_frame({-rt::kGameWidth / 2.0 * sx, -rt::kGameHeight / 2.0 * sy}, v.angle);
  const rt::GpuState saved = renderer.gpu_state();
  renderer.gpu_set_blendenable(false);
  // The image turns about its top-left corner, hence the corner offset: a 320x240 view at (100,
  // 50), unturned, gives scale 0.5 and 100 + 160 - 160 = 100, 50 + 120 - 120 = 50.
  renderer.draw_surface_ext(rt::kApplicationSurface, v.x + w / 2 + to_origin.x, v.y + h / 2 + to_origin.y, sx, sy,
                            v.angle, rt::c_white, 1);
  renderer.gpu_set_blendenable(saved.blend.enabled);
  renderer.surface_reset_target();
}

}  // namespace hw
