// A heavy bone turn on the headless back ends: 1,000 bones of every kind (plain, yellow and
// shieldable, clipped and outside, turning and still) moving over the board, each tested along
// its outline against the soul every frame, through the real classes and makers. Reported per
// bone per frame, with draws off (the logic alone) and on. Then ten rotating rings of 30 rays,
// each ray placed by its ring and tested by its strip mask every frame, reported per ray.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "battle/battle.h"
#include "bench/per_instance.h"
#include "battle/soul_calls.h"
#include "bullets/bone_makers.h"
#include "bullets/bone_rings.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "runtime/backend/headless.h"

namespace {

constexpr int kBones = 1000;
constexpr int kRings = 10, kRaysPerRing = 30;

// A controller that holds the battle in its turn and does nothing else.
struct held_turn : hw::battle {
  void on_create() override {
    _state = hw::BATTLE_STATE::TURN;
    _player_inv = 30;
  }
  void on_room_start() override {}
  void on_step() override {}
};

// The battle held in its turn with the board and the red soul in the middle.
struct HeldTurn {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  std::unique_ptr<hw::Game> game = std::make_unique<hw::Game>(std::move(parts.backends), hw::Boot::Bare);

  HeldTurn() {
    hw::Game& g = *game;
    g.classes().add<held_turn, hw::battle>("bench_held_turn");
    g.start();
    hw::Player_SetHp(g, 20);
    hw::Battle_SetEnemyAtk(g, 1);
    g.global.undead = true;  // the soul takes every hit and lives
    g.create<held_turn>();
    hw::create_by_name(g, "battle_board", 0);
    hw::create_by_name_at(g, "battle_soul_red", 320, 320);
  }
};

struct Turn : HeldTurn {
  Turn() {
    hw::Game& g = *game;
    const rt::ClassId kinds[] = {rt::kNoone, g.classes().find("battle_bullet_bone_hit"),
                                 g.classes().find("battle_bullet_bone_shieldable")};
    for (int i = 0; i < kBones; ++i) {
      const double x = 320 + 250 * std::cos(i), y = 320 + 50 * std::sin(i * 1.3);
      hw::Battle_MakeBone(g, x, y, 20 + i % 60, 0.3 * std::cos(i * 0.7), 0.3 * std::sin(i * 0.9), i % 4, i % 2,
                          (i * 37) % 360, i % 3, false, -1, kinds[i % 3]);
    }
    g.step();
  }
};

// Rings of every type at angles apart, fully grown, turning round the soul.
struct Rings : HeldTurn {
  Rings() {
    for (int i = 0; i < kRings; ++i)
      hw::Battle_MakeBoneWallRound_Rotate(*game, i * 3.6, 60 + 4 * i, i % 4, 0, -1, false, false);
    game->step();
    game->step();
  }
};

void bone_frames(benchmark::State& state, bool draws) {
  Turn t;
  t.game->set_draw_events(draws);
  for (auto _ : state) t.game->step();
  report_per_instance(state, kBones, "per_bone");
  state.counters["bullets"] = t.game->count(t.game->classes().find("battle_bullet"));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BoneTurn_Logic(benchmark::State& state) { bone_frames(state, false); }
void BM_BoneTurn_WithDraws(benchmark::State& state) { bone_frames(state, true); }

void BM_RotatingRings(benchmark::State& state) {
  Rings t;
  for (auto _ : state) t.game->step();
  report_per_instance(state, kRings * kRaysPerRing, "per_ray");
  state.counters["rays"] = t.game->count(t.game->classes().find("battle_bone_rd"));
}

BENCHMARK(BM_BoneTurn_Logic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoneTurn_WithDraws)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RotatingRings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
