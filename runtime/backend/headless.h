#pragma once
// The headless back end: no window, no GL, no sound device. The clock advances by exactly one
// frame per paced frame, so every test run is the same.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/backend/headless_audio.h"
#include "runtime/runtime.h"

namespace rt {

class HeadlessPlatform : public Platform {
 public:
  void poll(Runtime& runtime) override;
  void pace(double frame_rate) override { clock_ms_ += 1000.0 / frame_rate; }
  double millis() const override { return clock_ms_; }
  std::string system_language() const override { return language; }
  bool is_phone() const override { return phone; }
  Date local_date() const override { return date ? *date : Platform::local_date(); }
  // Records the address instead of opening it, and answers `url_opens`.
  bool open_url(const std::string& url) override {
    opened_urls.push_back(url);
    return url_opens;
  }

  // Records the point and answers `mouse_warps`.
  bool warp_mouse(double window_x, double window_y) override {
    mouse_warps_to.push_back({window_x, window_y});
    return mouse_warps;
  }

  // Runs at the next poll, in order: how tests feed input events into a frame.
  void queue(std::function<void(Runtime&)> event) { pending_.push_back(std::move(event)); }

  std::string language = "en";
  bool phone = false;
  std::optional<Date> date;  // a fixed date for tests; the machine's when empty
  std::vector<std::string> opened_urls;
  bool url_opens = true;
  std::vector<Point> mouse_warps_to;
  bool mouse_warps = true;

 private:
  double clock_ms_ = 0;
  std::vector<std::function<void(Runtime&)>> pending_;
};

struct RecordedSprite {
  SpriteId sprite;
  double frame, x, y, xscale, yscale, angle;
  int colour;
  double alpha;
};

// A rectangle as asked for: corners inclusive, the top-left corner's colour, the draw alpha.
struct RecordedRectangle {
  double x1, y1, x2, y2;
  int colour;
  double alpha;
  bool outline;
};

struct RecordedText : TextDraw {
  DrawPass pass;  // the pass that drew it
};

// Accepts every call; builds no geometry. Sprite, rectangle and text draws are recorded;
// measurement is the real one.
class HeadlessRenderer : public Renderer {
 public:
  void begin_frame(Runtime& runtime) override {
    Renderer::begin_frame(runtime);
    sprites.clear();
    rectangles.clear();
    texts.clear();
  }
  void begin_pass(Runtime& runtime, DrawPass pass) override {
    Renderer::begin_pass(runtime, pass);
    pass_ = pass;
  }
  void draw_sprite_ext(SpriteId sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                       int colour, double alpha) override {
    sprites.push_back({sprite, frame, x, y, xscale, yscale, angle, colour, alpha});
  }

  void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int /*c2*/, int /*c3*/, int /*c4*/,
                             bool outline) override {
    rectangles.push_back({x1, y1, x2, y2, c1, alpha(), outline});
  }

  std::vector<RecordedSprite> sprites;  // this frame's sprite draws, in order
  std::vector<RecordedRectangle> rectangles;
  std::vector<RecordedText> texts;

 protected:
  bool draws() const override { return false; }
  void text_drawn(const TextDraw& draw) override { texts.push_back({draw, pass_}); }

 private:
  DrawPass pass_ = DrawPass::Draw;
};

// Back ends for a headless run; the raw pointers stay valid while the runtime lives.
struct HeadlessBackends {
  Backends backends;
  HeadlessPlatform* platform;
  HeadlessRenderer* renderer;
  HeadlessAudio* audio;
};
HeadlessBackends make_headless_backends();

}  // namespace rt
