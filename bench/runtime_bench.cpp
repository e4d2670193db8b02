// Frame cost of the runtime on the headless back end, per live instance.
#include <benchmark/benchmark.h>

#include "bench/per_instance.h"
#include "runtime/backend/headless.h"
#include "runtime/collision/collision.h"
#include "runtime/runtime.h"

namespace {

struct Idle : rt::Instance {
  void on_step() override {}
};
struct Eventless : rt::Instance {};

// A bullet that turns every step and asks whether its turned mask meets its target.
struct Bullet : rt::Instance {
  int target = rt::kNoone;
  int hits = 0;
  void on_step() override {
    image_angle += 3;
    if (rt::place_meeting(*this, x, y, target)) ++hits;
  }
};

struct Soul : rt::Instance {};

struct Scene {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::Runtime runtime{std::move(parts.backends)};
};

// range(1) 0: a class whose step does nothing; 1: a class with no events at all.
void BM_frame_of_idle_instances(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  rt::ClassId cls = state.range(1) ? scene.runtime.classes().add<Eventless, rt::Instance>("eventless")
                                   : scene.runtime.classes().add<Idle, rt::Instance>("idle");
  scene.runtime.add_room({.name = "room_bench", .creation_code = [n, cls](rt::Runtime& r) {
                            for (int i = 0; i < n; ++i) r.create(cls, i % 640, i % 480);
                          }});
  scene.runtime.start();
  for (auto _ : state) scene.runtime.step();
  report_per_instance(state, n);
}
BENCHMARK(BM_frame_of_idle_instances)->Args({10000, 0})->Args({10000, 1});

// The same frame with the instances at spread depths, so the draw order is not creation order.
void BM_frame_of_idle_instances_at_mixed_depths(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  scene.runtime.classes().add<Idle, rt::Instance>("idle");
  scene.runtime.add_room({.name = "room_bench", .creation_code = [n](rt::Runtime& r) {
                            for (int i = 0; i < n; ++i) r.create_depth<Idle>(0, 0, (i * 7919) % 1000);
                          }});
  scene.runtime.start();
  for (auto _ : state) scene.runtime.step();
  report_per_instance(state, n);
}
BENCHMARK(BM_frame_of_idle_instances_at_mixed_depths)->Arg(10000);

// Bullets ask about one instance by id; with range(1) set they ask about its class instead,
// which scans every live instance for a match.
void BM_frame_of_bullets_meeting_one_instance(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool by_class = state.range(1) != 0;
  Scene scene;
  rt::SpriteId bar = scene.runtime.sprites().add({.name = "spr_bar", .width = 20, .height = 4, .xorigin = 10,
                                                   .yorigin = 2, .mask = rt::MaskKind::RotatedRectangle,
                                                   .bbox = {0, 0, 19, 3}});
  rt::SpriteId heart = scene.runtime.sprites().add({.name = "spr_heart", .width = 16, .height = 16, .xorigin = 8,
                                                     .yorigin = 8, .bbox = {0, 0, 15, 15}});
  scene.runtime.classes().add<Bullet, rt::Instance>("bullet");
  rt::ClassId soul_class = scene.runtime.classes().add<Soul, rt::Instance>("soul");
  scene.runtime.add_room({.name = "room_bench", .creation_code = [=](rt::Runtime& r) {
                            Soul* soul = r.create<Soul>(320, 240);
                            soul->sprite_index = heart;
                            for (int i = 0; i < n; ++i) {
                              Bullet* b = r.create<Bullet>(300 + i % 40, 220 + (i / 40) % 40);
                              b->sprite_index = bar;
                              b->image_angle = i;
                              b->target = by_class ? soul_class : soul->id();
                            }
                          }});
  scene.runtime.start();
  for (auto _ : state) scene.runtime.step();
  report_per_instance(state, n);
}
BENCHMARK(BM_frame_of_bullets_meeting_one_instance)->Args({1000, 0})->Args({1000, 1});

}  // namespace

BENCHMARK_MAIN();
