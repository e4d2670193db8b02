/*
 * Holds one surface id and passes through get before copying or clearing. Since get may make a new
 * surface, callers should ask for the id each time they draw.
 */
#include "core/effects/work_surface.h"

namespace hw {

int WorkSurface::get(rt::Renderer& r) {
  if (!r.surface_exists(id_)) id_ = r.surface_create(rt::kGameWidth, rt::kGameHeight);
  return id_;
}

int WorkSurface::copy_frame(rt::Renderer& r) {
  const int id = get(r);
  r.surface_copy_frame(id);
  return id;
}

void WorkSurface::clear(rt::Renderer& r) {
  if (!r.surface_set_target(get(r))) return;
  r.draw_clear_alpha(rt::c_black, 0);
  r.surface_reset_target();
}

void WorkSurface::release(rt::Renderer& r) {
  r.surface_free(id_);
  // Forgets the freed id, so that a later get makes a new surface.
  id_ = -1;
}

void use_shader(rt::Renderer& r, const char* name,
                std::initializer_list<std::pair<const char*, std::vector<float>>> uniforms) {
  r.shader_set(r.shader_find(name));
  for (const auto& [uniform, values] : uniforms) r.shader_set_uniform_f(uniform, values);
}

}  // namespace hw
