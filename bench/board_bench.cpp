// Frame cost of 1,000 bullet-sized sprites that each draw from their own draw event, clipped to
// the board (each switches to the board's surface and back) against the same drawn unclipped.
// Consecutive draws into one surface share a batch, so the clipped frame should cost at most
// about 1.2 times the unclipped one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "battle/board/board_operations.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "runtime/backend/window_backends.h"

namespace {

constexpr int kBullets = 1000, kSize = 16;

struct bench_bullet : rt::Instance {
  static inline bool clipped = false;
  void on_draw() override {
    rt::Renderer& r = runtime().renderer();
    const bool into_board = clipped && r.surface_set_target(hw::Battle_GetBoardSurface(hw::game_of(*this)));
    r.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, rt::c_white, 1);
    if (into_board) r.surface_reset_target();
  }
};

struct Battle {
  std::unique_ptr<hw::Game> game;
  rt::GlRenderer* renderer = nullptr;
  Battle() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    rt::WindowBackends parts = rt::make_window_backends("bench");
    renderer = parts.renderer;
    game = std::make_unique<hw::Game>(std::move(parts.backends), hw::Boot::Bare);
    game->classes().add<bench_bullet, rt::Instance>("bench_bullet");
    std::vector<std::uint32_t> picture(kSize * kSize, 0xFF00FFFFu);
    const rt::SpriteId sprite =
        game->sprites().add({.name = "spr_bench_bullet", .width = kSize, .height = kSize, .xorigin = 8, .yorigin = 8});
    renderer->set_sprite_frames(sprite, kSize, kSize, {picture});
    game->start();
    game->set_frame_rate(1e6);  // unpaced: the frame's own cost only
    hw::create_by_name(*game, "battle_board", 0);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> x(20, 620), y(240, 400), a(0, 360);
    for (int i = 0; i < kBullets; ++i) {
      const double bx = x(gen), by = y(gen), angle = a(gen);
      rt::Instance* b = game->create_depth<bench_bullet>(bx, by, -500);
      b->sprite_index = sprite;
      b->image_angle = angle;
    }
  }
};

Battle& battle() {
  static Battle b;
  return b;
}

void run_frames(benchmark::State& state, bool clipped) {
  Battle& b = battle();
  bench_bullet::clipped = clipped;
  for (auto _ : state) {
    b.game->step();
    glFinish();
  }
  state.counters["draw_calls"] = b.renderer->draw_calls_last_frame();
}

void BM_board_bullets_unclipped(benchmark::State& state) { run_frames(state, false); }
void BM_board_bullets_clipped(benchmark::State& state) { run_frames(state, true); }
BENCHMARK(BM_board_bullets_unclipped)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_board_bullets_clipped)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
