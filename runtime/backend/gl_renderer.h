#pragma once
// The OpenGL 3.3 renderer: one streaming vertex buffer, batches broken only by a change of
// texture, target or GPU state. Sprite and glyph atlas pages are uploaded when dirty.
#include <epoxy/gl.h>

#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/backend/gl_program.h"
#include "runtime/render.h"

struct SDL_Window;
struct SDL_Cursor;

namespace rt {

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(SDL_Window* window);
  ~GlRenderer() override;

  void end_frame(Runtime& runtime) override;
  std::vector<std::uint8_t> read_pixels(int target) override;
  int draw_calls_last_frame() const { return draw_calls_last_frame_; }
  // Draws over the finished frame just before it is shown (a developer tool's window).
  std::function<void()> before_present;

  void window_set_size(int width, int height) override;
  int window_width() const override;
  int window_height() const override;
  void window_set_fullscreen(bool on) override;
  bool window_fullscreen() const override;
  int display_width() const override;
  int display_height() const override;
  void window_set_caption(std::string caption) override;
  void window_set_cursor(CursorKind kind, SpriteId sprite = -1) override;

 protected:
  void submit(TextureRef texture, std::span<const Vertex> triangles) override;
  void flush() override;
  void clear_target(int colour, double alpha) override;
  void bind_target(int surface, int width, int height) override;
  void surface_freed(int id) override;
  void present() override;

 private:
  struct SurfaceGl {
    GLuint texture = 0, fbo = 0;
    int width = 0, height = 0;
  };
  SurfaceGl& surface_gl(int id);
  GLuint texture_for(TextureRef ref);
  GLuint page_texture(std::vector<GLuint>& textures, Atlas& atlas, int page);
  void apply_state();

  SDL_Window* window_;
  int windowed_w_ = kGameWidth, windowed_h_ = kGameHeight;  // the size leaving fullscreen gives back
  GLuint vao_ = 0, vbo_ = 0, white_ = 0;
  std::vector<GlProgram> programs_;  // [0] plain, [1 + i] kShaders[i]
  std::vector<GLuint> sprite_textures_, glyph_textures_;
  std::unordered_map<int, SurfaceGl> surface_gl_;
  std::vector<Vertex> batch_;
  TextureRef batch_texture_;
  int target_w_ = kGameWidth, target_h_ = kGameHeight;
  bool target_is_window_ = true;
  int draw_calls_ = 0, draw_calls_last_frame_ = 0;
  SDL_Cursor* cursor_ = nullptr;
};

}  // namespace rt
