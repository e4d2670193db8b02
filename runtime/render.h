#pragma once
// The drawing interface game code draws through. Everything a call draws becomes textured
// triangles in target pixels, handed to the back end (`submit`); the OpenGL back end batches
// them by texture and state, the headless one drops them. Measurement and layout live here, so
// both back ends give the same numbers.
//
// The frame: pre-draw and draw go into the 640x480 application surface through the view;
// post-draw and the screen layer go to the window. With automatic presentation on, the
// application surface is letterboxed into the window before post-draw and the screen layer is
// mapped the same way; with it off, post-draw code draws the application surface itself and
// calls set_screen_layer_mapping with what it used.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/atlas.h"
#include "runtime/draw/colour.h"
#include "runtime/draw/gpu_state.h"
#include "runtime/draw/vertex.h"
#include "runtime/screen_mapping.h"
#include "runtime/sprite.h"
#include "runtime/text/fonts.h"
#include "runtime/text/rich_layout.h"

namespace rt {

class Runtime;
class ParticleSystems;

enum class DrawPass { PreDraw, Draw, PostDraw, ScreenLayer };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Primitive { TriangleList, TriangleStrip, TriangleFan };
enum class CursorKind { Default, None, Sprite };

inline constexpr int kApplicationSurface = 0;
inline constexpr int kWindowTarget = -1;

// A text draw as asked for, in the draw state it met: what the headless back end records.
struct TextDraw {
  std::string text;
  FontId font;
  double x, y, xscale, yscale, angle;
  int colours[4];  // top-left, top-right, bottom-right, bottom-left
  double alpha;
  HAlign halign;
  VAlign valign;
  bool rich;  // bracket markup, tinted by colours[0] and alpha
};

// The room rectangle the view shows, and its angle in degrees.
struct View {
  double x = 0, y = 0, width = kGameWidth, height = kGameHeight, angle = 0;
};

class Renderer {
 public:
  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // ---- the frame (called by the runtime) ----
  virtual void begin_frame(Runtime& runtime);
  virtual void begin_pass(Runtime& runtime, DrawPass pass);
  virtual void end_frame(Runtime& runtime);
  void set_automatic_draw(bool on) { automatic_draw_ = on; }
  bool automatic_draw() const { return automatic_draw_; }
  // Window pixel = game pixel * scale + offset for the screen layer (and the runtime's mouse mapping).
  void set_screen_layer_mapping(Runtime& runtime, double scale_x, double scale_y, double offset_x, double offset_y);
  View& view() { return view_; }
  void set_view(double x, double y, double width, double height, double angle = 0);

  // ---- draw state ----
  void set_colour(int colour) { colour_ = colour & 0xFFFFFF; }
  int colour() const { return colour_; }
  void set_alpha(double alpha) { alpha_ = alpha; }
  double alpha() const { return alpha_; }
  void set_font(FontId font) { font_ = font; }
  FontId font() const { return font_; }
  void set_halign(HAlign a) { halign_ = a; }
  void set_valign(VAlign a) { valign_ = a; }
  HAlign halign() const { return halign_; }
  VAlign valign() const { return valign_; }

  // ---- sprites ----
  // The loader hands each sprite's frames over (RGBA, rows top first).
  void set_sprite_frames(SpriteId sprite, int width, int height, const std::vector<std::vector<std::uint32_t>>& frames);
  void set_sprite_registry(const SpriteRegistry* sprites) { sprites_ = sprites; }
  virtual void draw_sprite_ext(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                               double angle, int colour, double alpha);
  void draw_sprite(SpriteId sprite, double frame, double x, double y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, c_white, alpha_);
  }
  void draw_sprite_stretched_ext(SpriteId sprite, double frame, double x, double y, double w, double h, int colour,
                                 double alpha);
  void draw_sprite_part_ext(SpriteId sprite, double frame, double left, double top, double w, double h, double x,
                            double y, double xscale, double yscale, int colour, double alpha);

  // ---- primitives, in the draw colour and alpha ----
  void draw_clear(int colour) { draw_clear_alpha(colour, 1); }
  void draw_clear_alpha(int colour, double alpha);
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
  virtual void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                                     bool outline);
  void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }
  void draw_line_width(double x1, double y1, double x2, double y2, double width);
  void draw_circle(double x, double y, double r, bool outline);
  void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
  void draw_primitive(Primitive kind, std::span<const Point> points);

  // ---- text, in the draw font, colour, alpha and alignment ----
  FontLibrary& fonts() { return *fonts_; }
  FontId font_find(std::string_view name) const { return fonts_->find(name); }
  void draw_text(double x, double y, std::string_view text) { draw_text_transformed(x, y, text, 1, 1, 0); }
  void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale, double angle);
  // `separation` < 0 uses the font's line height; colours run top-left, top-right, bottom-right, bottom-left.
  void draw_text_ext_transformed_colour(double x, double y, std::string_view text, double separation, double xscale,
                                        double yscale, double angle, int c1, int c2, int c3, int c4, double alpha);
  double string_width(std::string_view text);
  double string_height(std::string_view text);
  double glyph_width(char32_t cp) { return fonts_->glyph_width(font_, cp); }
  // The bracket markup of rich text at (x, y) in the draw alignment, tinted by draw colour and alpha.
  void draw_text_rich(double x, double y, std::string_view markup);
  // The size draw_text_rich covers, starting in the draw font.
  TextSize string_size_rich(std::string_view markup);

  // ---- surfaces ----
  int surface_create(int width, int height);
  bool surface_exists(int id) const;
  void surface_free(int id);
  int surface_width(int id) const;
  int surface_height(int id) const;
  bool surface_set_target(int id);  // pushes; false when the surface does not exist
  void surface_reset_target();      // pops
  int current_target() const { return targets_.empty() ? kWindowTarget : targets_.back().surface; }
  void draw_surface(int id, double x, double y) { draw_surface_ext(id, x, y, 1, 1, 0, c_white, alpha_); }
  void draw_surface_ext(int id, double x, double y, double xscale, double yscale, double angle, int colour,
                        double alpha);
  void draw_surface_stretched(int id, double x, double y, double w, double h);
  void draw_surface_part_ext(int id, double left, double top, double w, double h, double x, double y, double xscale,
                             double yscale, int colour, double alpha);
  // Copies the frame drawn so far (the application surface) into a surface of its size or any size.
  void surface_copy_frame(int destination);

  // ---- GPU state ----
  void gpu_set_blendmode(BlendMode mode) { set_blend(blend_state_for(mode), gpu_.blend.enabled); }
  void gpu_set_blendmode_ext(BlendFactor src, BlendFactor dst) { gpu_set_blendmode_ext_sepalpha(src, dst, src, dst); }
  void gpu_set_blendmode_ext_sepalpha(BlendFactor src, BlendFactor dst, BlendFactor src_alpha, BlendFactor dst_alpha);
  void gpu_set_blendenable(bool on);
  void gpu_set_colorwriteenable(bool r, bool g, bool b, bool a);
  const GpuState& gpu_state() const { return gpu_; }

  // ---- shaders: shd_gray, shd_kaleidoscope, shd_space, shd_gaussian_horizontal, shd_gaussian_vertical ----
  ShaderId shader_find(std::string_view name) const;
  void shader_set(ShaderId shader);
  void shader_reset() { shader_set(-1); }
  ShaderId shader_current() const { return gpu_.shader; }
  void shader_set_uniform_f(std::string_view name, std::vector<float> values);
  const UniformValues& shader_uniforms(ShaderId shader) const;

  // ---- particles ----
  ParticleSystems& particles() { return *particles_; }

  // ---- window and display ----
  virtual void window_set_size(int width, int height) { window_w_ = width, window_h_ = height; }
  virtual int window_width() const { return window_w_; }
  virtual int window_height() const { return window_h_; }
  virtual void window_set_fullscreen(bool on) { fullscreen_ = on; }
  virtual bool window_fullscreen() const { return fullscreen_; }
  virtual int display_width() const { return 1920; }
  virtual int display_height() const { return 1080; }
  virtual void window_set_caption(std::string caption) { caption_ = std::move(caption); }
  const std::string& window_caption() const { return caption_; }
  virtual void window_set_cursor(CursorKind kind, SpriteId sprite = -1) { cursor_ = kind, cursor_sprite_ = sprite; }

  // ---- reading back (window back end) ----
  // RGBA rows top first of a surface or of the window (kWindowTarget); empty when headless.
  virtual std::vector<std::uint8_t> read_pixels(int /*target*/) { return {}; }
  bool save_screenshot(const std::string& png_path);

  // Where the application surface sits in the window when letterboxed.
  struct Letterbox {
    double scale, offset_x, offset_y;
  };
  Letterbox letterbox() const;

 protected:
  // ---- what a back end implements ----
  virtual bool draws() const { return true; }  // false: skip building geometry at all
  virtual void text_drawn(const TextDraw& /*draw*/) {}  // every text draw, before its glyphs
  virtual void submit(TextureRef /*texture*/, std::span<const Vertex> /*triangles*/) {}
  virtual void flush() {}  // called before any change of target or GPU state
  virtual void clear_target(int /*colour*/, double /*alpha*/) {}
  virtual void bind_target(int /*surface*/, int /*width*/, int /*height*/) {}
  virtual void surface_freed(int /*id*/) {}
  virtual void present() {}

  Atlas& sprite_atlas() { return sprite_atlas_; }
  // Surface texture size for uv computation (back ends may round up).
  struct SurfaceSlot {
    int width = 0, height = 0;
    bool alive = false;
  };
  const std::vector<SurfaceSlot>& surfaces() const { return surfaces_; }
  CursorKind cursor_kind() const { return cursor_; }
  SpriteId cursor_sprite() const { return cursor_sprite_; }
  void add_quad(TextureRef tex, const Transform& t, double x0, double y0, double x1, double y1, float u0, float v0,
                float u1, float v1, const std::uint32_t corners[4]);
  const std::vector<AtlasRect>* sprite_frames(SpriteId sprite) const;

 private:
  struct Target {
    int surface;
    Transform transform;
    int width, height;
  };
  struct BoundTarget {
    int surface = kWindowTarget - 1;  // none yet
    int width = 0, height = 0;
    bool operator==(const BoundTarget&) const = default;
  };
  void set_blend(BlendState state, bool enabled);
  void push_target(int surface, const Transform& t);
  void bind_current_target();  // binds the top of the target stack when another one is bound
  Transform view_transform() const;
  template <class CornerColour>
  void draw_glyphs(std::u32string_view line, FontId font, const Transform& t, double pen_x, double top,
                   CornerColour&& colour_at);
  Transform current_transform() const { return targets_.empty() ? Transform{} : targets_.back().transform; }
  void draw_image(TextureRef tex, int tex_w, int tex_h, AtlasRect rect, double origin_x, double origin_y, double x,
                  double y, double xscale, double yscale, double angle, std::uint32_t rgba);

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<ParticleSystems> particles_;
  Atlas sprite_atlas_{2048};
  std::vector<std::vector<AtlasRect>> sprite_frames_;  // by sprite id
  const SpriteRegistry* sprites_ = nullptr;

  int colour_ = c_white;
  double alpha_ = 1;
  FontId font_ = 0;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;

  View view_;
  bool automatic_draw_ = true;
  Transform screen_layer_;
  std::vector<Target> targets_;
  BoundTarget bound_;
  std::vector<SurfaceSlot> surfaces_;
  GpuState gpu_;
  std::vector<UniformValues> uniforms_;

  int window_w_ = kGameWidth, window_h_ = kGameHeight;
  bool fullscreen_ = false;
  std::string caption_;
  CursorKind cursor_ = CursorKind::Default;
  SpriteId cursor_sprite_ = -1;
};

}  // namespace rt
