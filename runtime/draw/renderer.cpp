/*
 * Takes a frame through its passes and keeps the target stack, the surface table and the GPU
 * state. begin_frame comes first, then begin_pass for each pass, then end_frame, which flushes and
 * presents. The top of targets_ says where drawing goes and through which transform, but it is
 * bound only when something is drawn or cleared. The state setters return early when nothing
 * changes and otherwise flush first, so what is already batched is drawn with the state it was
 * meant for.
 */
#include <stb/stb_image_write.h>

#include <algorithm>

#include "runtime/draw/particles.h"
#include "runtime/draw/shaders.h"
#include "runtime/draw/sprite_art.h"
#include "runtime/draw/transform_ops.h"
#include "runtime/render.h"
#include "runtime/runtime.h"

namespace rt {

Renderer::Renderer()
    : fonts_(std::make_unique<FontLibrary>(asset_folder() / "fonts")),
      particles_(std::make_unique<ParticleSystems>()),
      uniforms_(kShaders.size()) {
  add_game_fonts(*fonts_);
  // Takes slot 0, which surface_create skips and surface_free refuses to release.
  surfaces_.push_back({kGameWidth, kGameHeight, true});  // the application surface
}

Renderer::~Renderer() = default;

// ---- the frame ---------------------------------------------------------------------------

void Renderer::begin_frame(Runtime& runtime) {
  // Sprites are looked up through this pointer, so draw_sprite_ext draws nothing before the first
  // frame begins.
  sprites_ = &runtime.sprites();
  targets_.clear();
  // Forgetting the binding makes the first draw of the frame bind its target again.
  bound_ = {};
}

Transform Renderer::view_transform() const {
  const View& v = view_;
  // A width or height of 0 means the game's own size, which also keeps the scaling below from
  // dividing by zero.
  const double w = v.width != 0 ? v.width : kGameWidth, h = v.height != 0 ? v.height : kGameHeight;
  // The view's centre goes to the origin first, so that the turn and the scaling happen around it,
  // and then to the middle of the game area. A view half as wide as the game doubles everything
  // horizontally.
  Transform t = translation(-(v.x + w / 2), -(v.y + h / 2));
  if (v.angle != 0) t = compose(rotation(-v.angle), t);
  return compose(translation(kGameWidth / 2.0, kGameHeight / 2.0), compose(scaling(kGameWidth / w, kGameHeight / h), t));
}

Renderer::Letterbox Renderer::letterbox() const {
  const double w = window_width(), h = window_height();
  // The smaller ratio keeps the whole picture visible. A window twice as wide as the game and
  // equally high gives scale 1 and a bar of half the game's width on either side.
  const double scale = std::min(w / kGameWidth, h / kGameHeight);
  return {scale, (w - kGameWidth * scale) / 2, (h - kGameHeight * scale) / 2};
}

void Renderer::begin_pass(Runtime& runtime, DrawPass pass) {
  switch (pass) {
    case DrawPass::PreDraw:
      targets_.clear();
      push_target(kApplicationSurface, view_transform());
      draw_clear_alpha(c_black, 1);
      return;
    case DrawPass::Draw:
      // Goes on with the target and view that PreDraw set up.
      return;
    case DrawPass::PostDraw: {
      flush();
      targets_.clear();
      push_target(kWindowTarget, {});
      draw_clear_alpha(c_black, 1);
      if (automatic_draw_) {
        Letterbox box = letterbox();
        // The game's blending, mask and shader must not affect this copy. gpu_ is assigned
        // directly here, not through the setters, so the flush has to come before the old state
        // returns.
        GpuState saved = gpu_;
        gpu_ = {};
        draw_surface_ext(kApplicationSurface, box.offset_x, box.offset_y, box.scale, box.scale, 0, c_white, 1);
        flush();
        gpu_ = saved;
        // Must follow the copy: it also puts the mapping on the window target just pushed, and the
        // offsets and scale would otherwise apply to the copy twice.
        set_screen_layer_mapping(runtime, box.scale, box.scale, box.offset_x, box.offset_y);
      }
      return;
    }
    case DrawPass::ScreenLayer:
      flush();
      targets_.clear();
      push_target(kWindowTarget, screen_layer_);
      return;
  }
}

void Renderer::end_frame(Runtime&) {
  flush();
  targets_.clear();
  present();
}

void Renderer::set_screen_layer_mapping(Runtime& runtime, double scale_x, double scale_y, double offset_x,
                                        double offset_y) {
  screen_layer_ = {scale_x, 0, 0, scale_y, offset_x, offset_y};
  runtime.screen_mapping() = {scale_x, scale_y, offset_x, offset_y};
  // Only a window target at the bottom of the stack takes the new mapping at once; with a surface
  // on top of it, the mapping waits for the ScreenLayer pass.
  if (!targets_.empty() && targets_.back().surface == kWindowTarget && targets_.size() == 1)
    targets_.back().transform = screen_layer_;
}

void Renderer::set_view(double x, double y, double width, double height, double angle) {
  view_ = {x, y, width, height, angle};
}

// ---- targets and surfaces ----------------------------------------------------------------

// Targets are bound lazily, when something is drawn or cleared: a draw into a surface that is
// already bound joins the batch in progress, so objects that each switch to the same surface
// and back share one batch.
void Renderer::push_target(int surface, const Transform& t) {
  const bool window = surface == kWindowTarget;
  targets_.push_back({surface, t, window ? window_width() : surface_width(surface),
                      window ? window_height() : surface_height(surface)});
}

void Renderer::bind_current_target() {
  if (targets_.empty()) return;
  const Target& t = targets_.back();
  // The size is part of the comparison, so a target whose size has changed is bound again under
  // the same id.
  const BoundTarget wanted{t.surface, t.width, t.height};
  if (wanted == bound_) return;
  // The batch so far belongs to the old target and has to be drawn before the switch.
  flush();
  bind_target(t.surface, t.width, t.height);
  bound_ = wanted;
}

int Renderer::surface_create(int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  // Freed slots are filled first, so an id kept after surface_free may later name a different
  // surface.
  for (std::size_t i = 1; i < surfaces_.size(); ++i)
    if (!surfaces_[i].alive) {
      surfaces_[i] = {width, height, true};
      return static_cast<int>(i);
    }
  surfaces_.push_back({width, height, true});
  return static_cast<int>(surfaces_.size()) - 1;
}

bool Renderer::surface_exists(int id) const {
  return id >= 0 && static_cast<std::size_t>(id) < surfaces_.size() && surfaces_[static_cast<std::size_t>(id)].alive;
}

void Renderer::surface_free(int id) {
  if (id == kApplicationSurface || !surface_exists(id)) return;
  for (const Target& t : targets_)
    if (t.surface == id) return;  // never free a surface that is being drawn into
  // The batch may still read from this surface.
  flush();
  surfaces_[static_cast<std::size_t>(id)].alive = false;
  // Otherwise a new surface with the same id and size would pass for the one already bound.
  if (bound_.surface == id) bound_ = {};
  surface_freed(id);
}

int Renderer::surface_width(int id) const { return surface_exists(id) ? surfaces_[static_cast<std::size_t>(id)].width : 0; }
int Renderer::surface_height(int id) const {
  return surface_exists(id) ? surfaces_[static_cast<std::size_t>(id)].height : 0;
}

bool Renderer::surface_set_target(int id) {
  if (!surface_exists(id)) return false;
  // Drawing into a surface uses its own pixels as coordinates; the view does not apply.
  push_target(id, {});
  return true;
}

void Renderer::surface_reset_target() {
  // The bottom target belongs to the pass and stays.
  if (targets_.size() <= 1) return;
  targets_.pop_back();
}

void Renderer::draw_clear_alpha(int colour, double alpha) {
  bind_current_target();
  // Draws that came before the clear must reach the target before it, even when the binding did
  // not change.
  flush();
  clear_target(colour, alpha);
}

void Renderer::draw_surface_ext(int id, double x, double y, double xscale, double yscale, double angle, int colour,
                                double alpha) {
  if (!surface_exists(id) || !draws()) return;
  const int w = surface_width(id), h = surface_height(id);
  draw_image({TextureRef::Kind::Surface, id}, w, h, {id, 0, 0, w, h}, 0, 0, x, y, xscale, yscale, angle,
             pack_rgba(colour, alpha));
}

void Renderer::draw_surface_stretched(int id, double x, double y, double w, double h) {
  if (!surface_exists(id)) return;
  draw_surface_ext(id, x, y, w / surface_width(id), h / surface_height(id), 0, c_white, alpha_);
}

void Renderer::draw_surface_part_ext(int id, double left, double top, double w, double h, double x, double y,
                                     double xscale, double yscale, int colour, double alpha) {
  if (!surface_exists(id) || !draws()) return;
  const int sw = surface_width(id), sh = surface_height(id);
  const int l = std::clamp(static_cast<int>(left), 0, sw), t = std::clamp(static_cast<int>(top), 0, sh);
  // The part is cut to the surface: on one 100 wide, left 80 and width 50 leave 20 pixels.
  const int pw = std::clamp(static_cast<int>(w), 0, sw - l), ph = std::clamp(static_cast<int>(h), 0, sh - t);
  draw_image({TextureRef::Kind::Surface, id}, sw, sh, {id, l, t, pw, ph}, 0, 0, x, y, xscale, yscale, 0,
             pack_rgba(colour, alpha));
}

void Renderer::surface_copy_frame(int destination) {
  if (!surface_exists(destination) || destination == kApplicationSurface) return;
  GpuState saved = gpu_;
  flush();
  gpu_ = {};
  gpu_.blend.enabled = false;
  push_target(destination, {});
  draw_surface_ext(kApplicationSurface, 0, 0, surface_width(destination) / double(kGameWidth),
                   surface_height(destination) / double(kGameHeight), 0, c_white, 1);
  surface_reset_target();
  gpu_ = saved;
}

// ---- GPU state ---------------------------------------------------------------------------

void Renderer::set_blend(BlendState state, bool enabled) {
  // The flag replaces the one in the state before the comparison, so new factors set while
  // blending is off are kept without turning it on.
  state.enabled = enabled;
  if (state == gpu_.blend) return;
  flush();
  gpu_.blend = state;
}

void Renderer::gpu_set_blendmode_ext_sepalpha(BlendFactor src, BlendFactor dst, BlendFactor src_alpha,
                                              BlendFactor dst_alpha) {
  set_blend({true, src, dst, src_alpha, dst_alpha}, gpu_.blend.enabled);
}

void Renderer::gpu_set_blendenable(bool on) { set_blend(gpu_.blend, on); }

void Renderer::gpu_set_colorwriteenable(bool r, bool g, bool b, bool a) {
  ColourMask mask{r, g, b, a};
  if (mask == gpu_.mask) return;
  flush();
  gpu_.mask = mask;
}

ShaderId Renderer::shader_find(std::string_view name) const {
  for (std::size_t i = 0; i < kShaders.size(); ++i)
    if (kShaders[i].name == name) return static_cast<ShaderId>(i);
  return -1;
}

void Renderer::shader_set(ShaderId shader) {
  // An id outside the table selects the plain shader.
  if (shader < -1 || shader >= static_cast<ShaderId>(kShaders.size())) shader = -1;
  if (shader == gpu_.shader) return;
  flush();
  gpu_.shader = shader;
}

void Renderer::shader_set_uniform_f(std::string_view name, std::vector<float> values) {
  // Values go to the current shader, so shader_set has to come first. They stay with that shader
  // when another is selected.
  if (gpu_.shader < 0) return;
  flush();
  uniforms_[static_cast<std::size_t>(gpu_.shader)][std::string(name)] = std::move(values);
  // The version takes part in comparing GpuState, so two states that differ only in uniform values
  // are not taken for equal.
  ++gpu_.uniforms_version;
}

const UniformValues& Renderer::shader_uniforms(ShaderId shader) const {
  // The result is a reference, so the empty set has to outlive the call.
  static const UniformValues none;
  if (shader < 0 || static_cast<std::size_t>(shader) >= uniforms_.size()) return none;
  return uniforms_[static_cast<std::size_t>(shader)];
}

// ---- screenshots -------------------------------------------------------------------------

bool Renderer::save_screenshot(const std::string& png_path) {
  // Brings what is still batched into the picture.
  flush();
  std::vector<std::uint8_t> pixels = read_pixels(kWindowTarget);
  const int w = window_width(), h = window_height();
  // Four bytes a pixel; a read that returned any other amount writes no file.
  if (pixels.size() != static_cast<std::size_t>(w) * h * 4) return false;
  return stbi_write_png(png_path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

}  // namespace rt
