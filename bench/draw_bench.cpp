// Frame cost of 5,000 rotated 32-pixel sprites and 2,000 glyphs through the renderer, against a
// raw GL baseline that builds the same quads into one buffer and draws them in one call.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "runtime/backend/window_backends.h"
#include "runtime/draw/transform_ops.h"

namespace {

constexpr int kSprites = 5000, kLines = 40, kGlyphsPerLine = 50, kSize = 32;

// Where the sprites go and what the text lines say. The fixed seed gives the renderer and the
// baseline the same positions and angles, and keeps them the same each time the library calls a
// benchmark again.
struct Scene {
  std::vector<rt::Point> at;
  std::vector<double> angle;
  std::string line = std::string(kGlyphsPerLine, 'A');
  Scene() {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> x(0, 640), y(0, 480), a(0, 360);
    for (int i = 0; i < kSprites; ++i) {
      at.push_back({x(gen), y(gen)});
      angle.push_back(a(gen));
    }
    // The letters wrap after Z, so the 50 glyphs run A to Z and then A to X.
    for (int i = 0; i < kGlyphsPerLine; ++i) line[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 26);
  }
};

// An opaque gradient, red growing with x and green with y. The pixel at 31, 31 is 0xFF00F8F8,
// since 31 * 8 = 248 still fits in one byte.
std::vector<std::uint32_t> sprite_picture() {
  std::vector<std::uint32_t> px(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) px[static_cast<std::size_t>(y * kSize + x)] = 0xFF000000u | (x * 8) | (y * 8 << 8);
  return px;
}

struct Window {
  rt::WindowBackends parts;
  std::unique_ptr<rt::Runtime> runtime;
  rt::GlRenderer* renderer;
  rt::SpriteId sprite;
  // The comma operator sets the variable before the backends are made, because SDL reads it when
  // its video starts. The last argument, 1, overrides a driver already chosen in the environment.
  Window() : parts((setenv("SDL_VIDEODRIVER", "offscreen", 1), rt::make_window_backends("bench"))) {
    // Kept as a plain pointer because the backends move into the runtime below, while the
    // benchmarks go on calling the renderer directly.
    renderer = parts.renderer;
    runtime = std::make_unique<rt::Runtime>(std::move(parts.backends));
    rt::SpriteInfo info{.name = "spr_bench", .width = kSize, .height = kSize, .xorigin = 16, .yorigin = 16};
    sprite = runtime->sprites().add(info);
    renderer->set_sprite_frames(sprite, kSize, kSize, {sprite_picture()});
  }
};

// Built on the first call and shared by the benchmarks until the program exits, so opening the
// window stays out of the timed loops.
Window& window() {
  static Window w;
  return w;
}

void BM_renderer_frame(benchmark::State& state) {
  Window& w = window();
  Scene scene;
  rt::Renderer& r = *w.renderer;
  r.set_font(r.font_find("font_dialog"));
  double turn = 0;
  for (auto _ : state) {
    r.begin_frame(*w.runtime);
    r.begin_pass(*w.runtime, rt::DrawPass::PreDraw);
    // Every angle moves one degree a frame, so no frame repeats the last one's corners.
    turn += 1;
    for (int i = 0; i < kSprites; ++i)
      r.draw_sprite_ext(w.sprite, 0, scene.at[i].x, scene.at[i].y, 1, 1, scene.angle[i] + turn, rt::c_white, 1);
    for (int l = 0; l < kLines; ++l) r.draw_text(0, l * 12, scene.line);
    r.begin_pass(*w.runtime, rt::DrawPass::PostDraw);
    r.begin_pass(*w.runtime, rt::DrawPass::ScreenLayer);
    r.end_frame(*w.runtime);
    // Waits until the GL commands are done, so the time covers drawing and not just queueing.
    glFinish();
  }
  state.counters["draw_calls"] = w.renderer->draw_calls_last_frame();
}
BENCHMARK(BM_renderer_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Presenting alone: clearing, composing the application surface into the window, swapping.
void BM_renderer_empty_frame(benchmark::State& state) {
  Window& w = window();
  for (auto _ : state) {
    for (rt::DrawPass pass : {rt::DrawPass::PreDraw, rt::DrawPass::PostDraw, rt::DrawPass::ScreenLayer})
      w.renderer->begin_pass(*w.runtime, pass);
    w.renderer->end_frame(*w.runtime);
    glFinish();
  }
}
BENCHMARK(BM_renderer_empty_frame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same quads: rotated corners computed on the CPU, one buffer, one draw into a 640x480 target.
void BM_raw_gl_baseline(benchmark::State& state) {
  // Needed before any GL call below, since those need the context that comes with the window.
  Window& w = window();
  Scene scene;
  rt::GlProgram program = rt::make_gl_program(rt::kPlainFragment, "baseline");
  GLuint vao = 0, vbo = 0, tex = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  // The three attributes mirror the layout of rt::Vertex: position at byte 0, texture coordinates
  // at 8, colour at 16 as four bytes scaled to 0..1. A change to that struct must be repeated
  // here.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(rt::Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(rt::Vertex), reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(rt::Vertex), reinterpret_cast<void*>(16));
  std::vector<std::uint32_t> picture = sprite_picture();
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  // Like the renderer, draw into a 640x480 texture rather than the window itself.
  GLuint target = 0, fbo = 0;
  glGenTextures(1, &target);
  glBindTexture(GL_TEXTURE_2D, target);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 640, 480, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  std::vector<rt::Vertex> verts;
  // Room for 7,000 quads of six vertices, 42,000 in all. Clearing the vector keeps this memory, so
  // the timed loop never reallocates.
  verts.reserve((kSprites + kLines * kGlyphsPerLine) * 6);
  auto quad = [&](const rt::Transform& t, double x0, double y0, double x1, double y1) {
    rt::Vertex v[4] = {{0, 0, 0, 0, ~0u}, {0, 0, 1, 0, ~0u}, {0, 0, 1, 1, ~0u}, {0, 0, 0, 1, ~0u}};
    t.apply(x0, y0, v[0].x, v[0].y);
    t.apply(x1, y0, v[1].x, v[1].y);
    t.apply(x1, y1, v[2].x, v[2].y);
    t.apply(x0, y1, v[3].x, v[3].y);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    verts.insert(verts.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  };
  double turn = 0;
  for (auto _ : state) {
    verts.clear();
    turn += 1;
    for (int i = 0; i < kSprites; ++i)
      quad(rt::placement(scene.at[i].x, scene.at[i].y, 1, 1, scene.angle[i] + turn), -16, -16, 16, 16);
    for (int l = 0; l < kLines; ++l)
      for (int g = 0; g < kGlyphsPerLine; ++g) quad({}, g * 8, l * 12 + 2, g * 8 + 7, l * 12 + 14);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, 640, 480);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: half-clear over solid gives 0.5 +
    // 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.id);
    glUniform2f(program.target_size, 640, 480);
    glUniform1f(program.flip, 1);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(rt::Vertex)), verts.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    SDL_GL_SwapWindow(w.parts.platform->window().get());
    glFinish();
  }
  state.counters["draw_calls"] = 1;
  // The library may call this function several times while the shared context lives on, so each
  // call frees what it made. Deleting the bound framebuffer also puts the window's own back.
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &target);
  glDeleteTextures(1, &tex);
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program.id);
}
BENCHMARK(BM_raw_gl_baseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
