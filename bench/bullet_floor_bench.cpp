// The floor under bench/bullet_bench: the same bone load with no engine around it, a plain loop
// over a dense array calling one virtual step per bone. Each bone moves, turns, bounces and tests
// its turned box against the soul's box (separating axes, the cosine and sine of its angle taken
// every frame, as the Lua peer does); range(1) 1 rules a far soul out by the bone's reach first,
// as the engine's queries do. What an engine with per-instance virtual events can hope for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/per_instance.h"

namespace {

struct Soul {
  double x = 320, y = 240, half_w = 8, half_h = 8, reach = std::hypot(8.0, 8.0);
};

struct Bullet {
  virtual ~Bullet() = default;
  virtual void step(const Soul& soul) = 0;
};

// Another kind of bullet, so the call stays a virtual one as in a runtime's pass.
struct Still : Bullet {
  void step(const Soul&) override {}
};

struct Bone : Bullet {
  double x, y, hspeed, vspeed, half_w = 3, half_h, angle, spin, reach;
  bool reach_first;
  long hits = 0;

  Bone(int i, bool reach_first_)
      : x(320 + 200 * std::cos(i)),
        y(240 + 150 * std::sin(i * 1.3)),
        hspeed(1.5 * std::cos(i * 0.7)),
        vspeed(1.5 * std::sin(i * 0.9)),
        half_h((40 + i % 60) / 2.0),
        angle((i * 37) % 360),
        spin(1 + i % 3),
        reach(std::hypot(half_w, half_h)),
        reach_first(reach_first_) {}

  void step(const Soul& soul) override {
    x += hspeed;
    y += vspeed;
    angle += spin;
    if (x < 0 || x > 640) hspeed = -hspeed;
    if (y < 0 || y > 480) vspeed = -vspeed;
    if (meets(soul)) ++hits;
  }

  bool meets(const Soul& soul) const {
    const double dx = soul.x - x, dy = soul.y - y;
    if (reach_first) {
      const double apart = reach + soul.reach;
      if (dx * dx + dy * dy > apart * apart) return false;
    }
    const double a = angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a), ac = std::fabs(c), as = std::fabs(s);
    if (std::fabs(dx) > ac * half_w + as * half_h + soul.half_w) return false;
    if (std::fabs(dy) > as * half_w + ac * half_h + soul.half_h) return false;
    if (std::fabs(dx * c + dy * s) > half_w + ac * soul.half_w + as * soul.half_h) return false;
    return std::fabs(-dx * s + dy * c) <= half_h + as * soul.half_w + ac * soul.half_h;
  }
};

// range(0) bones; range(1) 0 takes the trigonometry every frame, 1 asks the reach first.
void BM_plain_loop_of_bones(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Bone> bones;
  bones.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) bones.emplace_back(i, state.range(1) != 0);
  // Called through the base, as a runtime calls an event it knows only as virtual.
  std::vector<Bullet*> all;
  for (Bone& b : bones) all.push_back(&b);
  Still still;
  all.push_back(&still);
  Soul soul;
  for (auto _ : state) {
    for (Bullet* b : all) b->step(soul);
    benchmark::ClobberMemory();
  }
  report_per_instance(state, n, "ns_per_bullet");
}
BENCHMARK(BM_plain_loop_of_bones)->ArgsProduct({{100, 1000, 10000}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
