/*
 * Draws the game through OpenGL into an SDL window or into surfaces backed by framebuffers.
 * Submitted triangles gather in one batch until the texture changes or something flushes; the
 * flush resolves the texture, applies the current blend, mask and shader state, and makes one draw
 * call. Atlas pages and surfaces get their GL textures on first use. The GL context must be
 * current from construction through destruction.
 */
#include "runtime/backend/gl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "runtime/draw/shaders.h"

namespace rt {
namespace {

GLenum gl_factor(BlendFactor f) {
  // The table is indexed by the enum's value, so its order must follow `BlendFactor`; nothing
  // checks the range.
  constexpr std::array<GLenum, 11> kFactors{GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                                            GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                            GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE};
  return kFactors[static_cast<std::size_t>(f)];
}

// Null `pixels` allocates storage with undefined contents, which the caller has to clear. The new
// texture stays bound.
GLuint make_texture(int w, int h, const void* pixels) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return tex;
}

}  // namespace

GlRenderer::GlRenderer(SDL_Window* window) : window_(window) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // Attribute numbers 0, 1 and 2 match the layout locations in the vertex shader. The array object
  // remembers this setup, so drawing only needs to bind it again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Normalising maps the colour bytes 0 to 255 onto 0.0 to 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  // Untextured shapes sample this white pixel, so multiplying by it leaves their vertex colour as
  // it is.
  const std::uint32_t white = 0xFFFFFFFFu;
  white_ = make_texture(1, 1, &white);
  // The plain program must be first: shader n sits at index n + 1, and no shader (-1) lands on 0.
  programs_.push_back(make_gl_program(kPlainFragment, "plain"));
  for (const ShaderSource& s : kShaders) programs_.push_back(make_gl_program(s.fragment, s.name, s.prelude));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  batch_.reserve(6 * 8192);
}

GlRenderer::~GlRenderer() {
  for (auto& [id, s] : surface_gl_) {
    glDeleteFramebuffers(1, &s.fbo);
    glDeleteTextures(1, &s.texture);
  }
  glDeleteTextures(static_cast<GLsizei>(sprite_textures_.size()), sprite_textures_.data());
  glDeleteTextures(static_cast<GLsizei>(glyph_textures_.size()), glyph_textures_.data());
  glDeleteTextures(1, &white_);
  for (GlProgram& p : programs_) glDeleteProgram(p.id);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  if (cursor_) SDL_FreeCursor(cursor_);
}

// ---- textures and targets ----------------------------------------------------------------

GlRenderer::SurfaceGl& GlRenderer::surface_gl(int id) {
  SurfaceGl& s = surface_gl_[id];
  const int w = surface_width(id), h = surface_height(id);
  // GL objects are kept while the surface's size holds. A change of size replaces them, and the
  // old picture is lost.
  if (s.texture && s.width == w && s.height == h) return s;
  if (s.texture) {
    glDeleteFramebuffers(1, &s.fbo);
    glDeleteTextures(1, &s.texture);
  }
  s.width = w;
  s.height = h;
  s.texture = make_texture(w, h, nullptr);
  glGenFramebuffers(1, &s.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture, 0);
  glClearColor(0, 0, 0, 0);
  // Clearing obeys the colour mask, so every channel is opened first; otherwise a masked channel
  // would keep undefined contents. The next `apply_state` sets the mask again.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT);
  return s;
}

GLuint GlRenderer::page_texture(std::vector<GLuint>& textures, Atlas& atlas, int page) {
  auto& pages = atlas.pages();
  if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return white_;
  // New slots hold 0, which marks a page not uploaded yet; pages can be added to the atlas while
  // the game runs.
  if (textures.size() < pages.size()) textures.resize(pages.size(), 0);
  Atlas::Page& p = pages[static_cast<std::size_t>(page)];
  GLuint& tex = textures[static_cast<std::size_t>(page)];
  if (!tex) {
    tex = make_texture(atlas.page_size(), atlas.page_size(), p.pixels.data());
    p.dirty = false;
  } else if (p.dirty) {
    // A changed page is sent again whole into the same texture, so its id stays valid.
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.page_size(), atlas.page_size(), GL_RGBA, GL_UNSIGNED_BYTE,
                    p.pixels.data());
    p.dirty = false;
  }
  return tex;
}

GLuint GlRenderer::texture_for(TextureRef ref) {
  switch (ref.kind) {
    case TextureRef::Kind::None: return white_;
    case TextureRef::Kind::SpritePage: return page_texture(sprite_textures_, sprite_atlas(), ref.index);
    case TextureRef::Kind::GlyphPage: return page_texture(glyph_textures_, fonts().atlas(), ref.index);
    case TextureRef::Kind::Surface: return surface_exists(ref.index) ? surface_gl(ref.index).texture : white_;
  }
  return white_;
}

// Nothing is flushed here, so triangles still in the batch would be drawn into the new target.
void GlRenderer::bind_target(int surface, int width, int height) {
  target_is_window_ = surface == kWindowTarget;
  glBindFramebuffer(GL_FRAMEBUFFER, target_is_window_ ? 0 : surface_gl(surface).fbo);
  // At least 1, because the vertex shader divides by the target size.
  target_w_ = std::max(1, width);
  target_h_ = std::max(1, height);
  glViewport(0, 0, target_w_, target_h_);
}

void GlRenderer::surface_freed(int id) {
  // A surface that was never drawn to or sampled has no GL objects, and there is nothing to free.
  auto it = surface_gl_.find(id);
  if (it == surface_gl_.end()) return;
  glDeleteFramebuffers(1, &it->second.fbo);
  glDeleteTextures(1, &it->second.texture);
  surface_gl_.erase(it);
}

// ---- batching ----------------------------------------------------------------------------

void GlRenderer::submit(TextureRef texture, std::span<const Vertex> triangles) {
  // Textures A, A, B, A make three draw calls. Only the texture is compared: a change of blend,
  // mask or shader needs a flush beforehand, since that state is read when the batch is drawn.
  if (!(texture == batch_texture_)) {
    flush();
    batch_texture_ = texture;
  }
  batch_.insert(batch_.end(), triangles.begin(), triangles.end());
}

void GlRenderer::apply_state() {
  const GpuState& s = gpu_state();
  if (s.blend.enabled) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(gl_factor(s.blend.src), gl_factor(s.blend.dst), gl_factor(s.blend.src_alpha),
                        gl_factor(s.blend.dst_alpha));
  } else {
    glDisable(GL_BLEND);
  }
  glColorMask(s.mask.r, s.mask.g, s.mask.b, s.mask.a);
  GlProgram* p = &programs_[static_cast<std::size_t>(s.shader + 1)];
  // A shader that failed to build draws with the plain program instead.
  if (!p->id) p = &programs_[0];
  glUseProgram(p->id);
  glUniform2f(p->target_size, static_cast<float>(target_w_), static_cast<float>(target_h_));
  // GL counts window rows from the bottom while game y grows downwards, so the window is flipped.
  // Surfaces are not, which stores their top row first, as uploaded pictures are.
  glUniform1f(p->flip, target_is_window_ ? -1.0f : 1.0f);
  glUniform1i(p->texture, 0);
  for (const auto& [name, values] : shader_uniforms(s.shader)) {
    const GLint at = p->uniform(name);
    if (at < 0 || values.empty()) continue;
    // The number of values picks the uniform's type, from float to vec4; values past the fourth
    // are ignored.
    switch (std::min<std::size_t>(values.size(), 4)) {
      case 1: glUniform1f(at, values[0]); break;
      case 2: glUniform2f(at, values[0], values[1]); break;
      case 3: glUniform3f(at, values[0], values[1], values[2]); break;
      default: glUniform4f(at, values[0], values[1], values[2], values[3]); break;
    }
  }
}

void GlRenderer::flush() {
  if (batch_.empty()) return;
  // Resolving may create or upload a texture and so change the binding, which is why the batch's
  // texture is bound afterwards.
  const GLuint tex = texture_for(batch_texture_);
  apply_state();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++draw_calls_;
  // Clearing keeps the capacity, so later batches need no new allocation until they outgrow it.
  batch_.clear();
}

void GlRenderer::clear_target(int colour, double alpha) {
  const ColourMask& m = gpu_state().mask;
  // The clear respects the game's current mask: with alpha masked off, the target keeps its alpha.
  glColorMask(m.r, m.g, m.b, m.a);
  glClearColor(colour_red(colour) / 255.0f, colour_green(colour) / 255.0f, colour_blue(colour) / 255.0f,
               static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::present() {
  if (before_present) {
    // The hook must find the finished picture, including triangles still waiting in the batch.
    flush();
    before_present();
  }
  SDL_GL_SwapWindow(window_);
}

void GlRenderer::end_frame(Runtime& runtime) {
  // The base goes first, so draw calls it causes still count towards the frame that is ending.
  Renderer::end_frame(runtime);
  draw_calls_last_frame_ = draw_calls_;
  draw_calls_ = 0;
}

std::vector<std::uint8_t> GlRenderer::read_pixels(int target) {
  // Waiting triangles are drawn first, or the pixels would lack the latest drawing.
  flush();
  const bool window = target == kWindowTarget;
  if (!window && !surface_exists(target)) return {};
  const int w = window ? window_width() : surface_width(target), h = window ? window_height() : surface_height(target);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  // The binding is saved before `surface_gl`, which may bind a framebuffer of its own, and put
  // back so that drawing goes on where it was.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, window ? 0 : surface_gl(target).fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (window) {  // the window's rows come bottom first
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Rows are swapped in pairs from the outside in: with h = 5, 0 with 4 and 1 with 3, while row
    // 2 stays.
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                       pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                       pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  }
  return pixels;
}

// ---- window ------------------------------------------------------------------------------

void GlRenderer::window_set_size(int width, int height) {
  // Remembered so that leaving fullscreen can restore it.
  windowed_w_ = width;
  windowed_h_ = height;
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int GlRenderer::window_width() const {
  int w = 0, h = 0;
  // The drawable size is in pixels and can exceed the window's size on a high-density display.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(1, w);
}

int GlRenderer::window_height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(1, h);
}

void GlRenderer::window_set_fullscreen(bool on) {
  if (on == window_fullscreen()) return;
  // The size has to be read before the switch, while the window still has it.
  if (on) SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Where no window manager restores it (an X display without one, the offscreen driver), the
  // window keeps the display's size after fullscreen and the game draws for a size the window
  // no longer has: the windowed size is given back by hand.
  if (!on) window_set_size(windowed_w_, windowed_h_);
}

// The desktop fullscreen flag contains this bit, so the test covers both fullscreen modes.
bool GlRenderer::window_fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

int GlRenderer::display_width() const {
  SDL_DisplayMode mode{};
  // A failed display lookup gives a negative index, which becomes display 0; if the mode is
  // unknown too, the game's own width is returned.
  return SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 ? mode.w : kGameWidth;
}

int GlRenderer::display_height() const {
  SDL_DisplayMode mode{};
  return SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 ? mode.h : kGameHeight;
}

void GlRenderer::window_set_caption(std::string caption) {
  if (caption == window_caption()) return;
  // The title is handed to SDL before the string is moved into the base.
  SDL_SetWindowTitle(window_, caption.c_str());
  Renderer::window_set_caption(std::move(caption));
}

void GlRenderer::window_set_cursor(CursorKind kind, SpriteId sprite) {
  Renderer::window_set_cursor(kind, sprite);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = nullptr;
  // A sprite cursor starts hidden and is shown only once it has been built, so a failure on the
  // way leaves no pointer visible.
  SDL_ShowCursor(kind == CursorKind::Default ? SDL_ENABLE : SDL_DISABLE);
  if (kind != CursorKind::Sprite) return;
  const std::vector<AtlasRect>* frames = sprite_frames(sprite);
  if (!frames) return;
  const AtlasRect& r = frames->front();
  const Atlas::Page& page = sprite_atlas().pages()[static_cast<std::size_t>(r.page)];
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(r.w) * r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      pixels[static_cast<std::size_t>(y) * r.w + x] =
          page.pixels[static_cast<std::size_t>(r.y + y) * sprite_atlas().page_size() + r.x + x];
  // The surface borrows `pixels` instead of copying them, so the vector must outlive it.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), r.w, r.h, 32, r.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!picture) return;
  // The hot spot is the picture's top left corner.
  cursor_ = SDL_CreateColorCursor(picture, 0, 0);
  SDL_FreeSurface(picture);
  if (cursor_) {
    SDL_SetCursor(cursor_);
    SDL_ShowCursor(SDL_ENABLE);
  }
}

}  // namespace rt
