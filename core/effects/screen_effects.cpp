/*
 * Draws the finished room picture again through shaders during the screen-layer pass. The
 * kaleidoscope needs one pass straight from the application surface. The blur needs two, with its
 * work surface holding the result of the first. The blur also runs its own life: creation arms
 * timer 0, the first firing starts a tween on the amount, the second destroys the instance, and
 * clean-up frees the surface.
 */
#include "core/effects/screen_effects.h"

#include <algorithm>

#include "core/anim/anim.h"
#include "core/game.h"

namespace hw {
void obj_effect_kaleidoscope::on_create() {
  depth = kKaleidoscopeDepth;
  time = runtime().millis() * 0.001;
}

void obj_effect_kaleidoscope::on_draw_gui() {
  rt::Renderer& r = runtime().renderer();
  const rt::RoomDef* room = runtime().room_def(runtime().room());
  // The shader's resolution and the part drawn both follow the room's size, or the game size when
  // the room has no definition.
  const double w = room ? room->width : rt::kGameWidth, h = room ? room->height : rt::kGameHeight;
  use_shader(r, "shd_kaleidoscope",
             {{"iGlobalTime", {float(time)}},
              {"iResolution", {float(w), float(h)}},
              {"SIDES", {float(sides)}},
              {"also_angle", {float(angle)}},
              {"a_angle", {float(camera_angle)}},
              {"also_length", {float(length)}}});
  r.draw_surface_part_ext(rt::kApplicationSurface, 0, 0, w, h, x, y, 1, 1, rt::c_white, 1);
  r.shader_reset();
}

rt::FieldRef obj_effect_kaleidoscope::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"sides", &sides},
                                                  {"camera_angle", &camera_angle},
                                                  {"angle", &angle},
                                                  {"length", &length},
                                                  {"time", &time}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void obj_effect_blur::on_create() {
  depth = kBlurDepth;
  timer[0] = 1;
}

// One timer serves both ends: it starts the easing, then the leaving. A negative duration makes
// no tween (the tween engine refuses it) and no leaving.
void obj_effect_blur::on_timer(int /*n*/) {
  // Set by the first firing, so this is the second one and the easing time is over.
  if (easing_) {
    runtime().destroy(*this);
    return;
  }
  if (duration < 0) return;
  const int frames = static_cast<int>(duration);
  // The tween gets the instance's id and the field's name, not a pointer, so that name must stay
  // in member_field. It runs from the current amount by its negative: 2 + -2 = 0.
  Anim_Create(game_of(*this), id(), "var_blur_amount", ANIM_TWEEN::CIRC, ANIM_EASE::IN_OUT, var_blur_amount,
              -var_blur_amount, frames);
  easing_ = true;
  // A duration below 1 truncates to 0 frames; the timer is still armed for one, so that the blur
  // gets removed.
  timer[0] = std::max(frames, 1);
}

// The picture goes through the horizontal pass into the work surface, then through the vertical
// pass onto the screen layer, covering the game area.
void obj_effect_blur::on_draw_gui() {
  rt::Renderer& r = runtime().renderer();
  const int work = surface_.get(r);
  const std::vector<float> resolution{float(var_resolution_x), float(var_resolution_y)};
  const std::vector<float> amount{float(var_blur_amount)};
  // Remembered because the first pass turns blending off and the caller's setting has to come
  // back.
  const bool blending = r.gpu_state().blend.enabled;
  r.surface_set_target(work);
  // The work surface is not cleared between frames. Without blending the pass replaces the old
  // pixels instead of mixing with them.
  r.gpu_set_blendenable(false);
  use_shader(r, "shd_gaussian_horizontal", {{"resolution", resolution}, {"blur_amount", amount}});
  r.draw_surface_ext(rt::kApplicationSurface, 0, 0, 1, 1, 0, rt::c_white, 1);
  // The target has to be left before the work surface can serve as the source of the second pass.
  r.surface_reset_target();
  r.gpu_set_blendenable(blending);
  use_shader(r, "shd_gaussian_vertical", {{"resolution", resolution}, {"blur_amount", amount}});
  r.draw_surface_ext(work, 0, 0, 1, 1, 0, rt::c_white, 1);
  r.shader_reset();
}

void obj_effect_blur::on_clean_up() { surface_.release(runtime().renderer()); }

rt::FieldRef obj_effect_blur::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"var_blur_amount", &var_blur_amount},
                                                  {"duration", &duration},
                                                  {"var_resolution_x", &var_resolution_x},
                                                  {"var_resolution_y", &var_resolution_y}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
