// The bullet load of a battle turn on the headless back ends, per bullet per frame: N bones (a
// 6x40 turned rectangle stretched by image_yscale) move by built-in motion, turn and bounce in
// their step, and ask in their end step whether they meet the soul, by id or by class. Written as
// a game class would be; ../shared/peers/love-bullets is the same load in a Lua engine.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/per_instance.h"
#include "runtime/backend/headless.h"
#include "runtime/collision/collision.h"
#include "runtime/runtime.h"

namespace {

struct Soul : rt::Instance {};
struct Block : rt::Instance {};

struct Bone : rt::Instance {
  int target = rt::kNoone;
  double spin = 1;
  long hits = 0;
  void on_step() override {
    image_angle += spin;
    if (x < 0 || x > 640) set_hspeed(-hspeed());
    if (y < 0 || y > 480) set_vspeed(-vspeed());
  }
  void on_end_step() override {
    if (rt::place_meeting(*this, x, y, target)) ++hits;
  }
};

// Pushed up out of whatever cover it starts in, 0.01 px at a time, as the soul does every frame.
struct PushedSoul : rt::Instance {
  int cover = rt::kNoone;
  long tests = 0;
  void on_step() override {
    y = 243;  // back 1 px into the cover: 100 pushes to get out
    while (rt::place_meeting(*this, x, y, cover)) {
      y -= 0.01;
      ++tests;
    }
  }
};

struct Scene {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::Runtime runtime{std::move(parts.backends)};
  rt::SpriteId bone_sprite, soul_sprite;
  rt::ClassId soul_class, block_class;
  Scene() {
    bone_sprite = runtime.sprites().add({.name = "spr_bone", .width = 6, .height = 40, .xorigin = 3, .yorigin = 20,
                                         .mask = rt::MaskKind::RotatedRectangle, .bbox = {0, 0, 5, 39}});
    soul_sprite = runtime.sprites().add({.name = "spr_soul", .width = 16, .height = 16, .xorigin = 8, .yorigin = 8,
                                         .bbox = {0, 0, 15, 15}});
    runtime.classes().add<Bone, rt::Instance>("bone");
    soul_class = runtime.classes().add<Soul, rt::Instance>("soul");
    block_class = runtime.classes().add<Block, rt::Instance>("block");
    runtime.classes().add<PushedSoul, Soul>("pushed_soul");
  }
  // Spread over the board like the peer's bullets, each with its own speed, length and spin.
  void add_bones(int n, int target) {
    for (int i = 1; i <= n; ++i) {
      Bone* b = runtime.create<Bone>(320 + 200 * std::cos(i), 240 + 150 * std::sin(i * 1.3));
      b->sprite_index = bone_sprite;
      b->image_yscale = (40 + i % 60) / 40.0;
      b->image_angle = (i * 37) % 360;
      b->spin = 1 + i % 3;
      b->set_hspeed(1.5 * std::cos(i * 0.7));
      b->set_vspeed(1.5 * std::sin(i * 0.9));
      b->target = target;
    }
  }
};

// range(0) bones; range(1) 0 asks for the soul by id, 1 by class; range(2) 0 runs the logic alone
// (draw events off, as the peer does), 1 the whole frame with the bones' sprite draws.
void BM_bones_meeting_the_soul(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  const bool by_class = state.range(1) != 0;
  scene.runtime.set_draw_events(state.range(2) != 0);
  scene.runtime.add_room({.name = "room_board", .creation_code = [&](rt::Runtime& r) {
                            Soul* soul = r.create<Soul>(320, 240);
                            soul->sprite_index = scene.soul_sprite;
                            scene.add_bones(n, by_class ? scene.soul_class : soul->id());
                          }});
  scene.runtime.start();
  for (auto _ : state) scene.runtime.step();
  report_per_instance(state, n, "ns_per_bullet");
}
BENCHMARK(BM_bones_meeting_the_soul)->ArgsProduct({{100, 1000, 10000}, {0, 1}, {0, 1}});

// One soul pushed out of a cover of eight blocks every frame, among 1,000 bones asking for it.
void BM_soul_pushed_out_among_bones(benchmark::State& state) {
  Scene scene;
  PushedSoul* soul = nullptr;
  scene.runtime.add_room({.name = "room_cover", .creation_code = [&](rt::Runtime& r) {
                            for (int i = 0; i < 8; ++i) {
                              rt::Instance* block = r.create<Block>(260 + i * 16, 258);
                              block->sprite_index = scene.soul_sprite;
                            }
                            soul = r.create<PushedSoul>(320, 243);
                            soul->sprite_index = scene.soul_sprite;
                            soul->cover = scene.block_class;
                            scene.add_bones(1000, scene.soul_class);
                          }});
  scene.runtime.start();
  for (auto _ : state) scene.runtime.step();
  state.counters["pushes_per_frame"] = static_cast<double>(soul->tests) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_soul_pushed_out_among_bones)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
