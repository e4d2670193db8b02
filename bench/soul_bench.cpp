// A turn frame with 1,000 bullets on the board and the red soul 3 px deep in a cover, so that
// its push-out walks 300 steps of 0.01 px, each a point test against every wall; beside it the
// same frame with the soul standing free, which leaves the push-out's own cost as the difference.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "battle/battle.h"
#include "battle/board/board_operations.h"
#include "bullets/battle_bullet.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "runtime/backend/headless.h"

namespace {

constexpr int kBullets = 1000;
constexpr double kCoverX = 320, kCoverY = 320, kCoverHalf = 25;  // solid from x 295 to 345
constexpr double kInCover = 290, kFree = 200;                     // the soul's right edge at +8

// A controller that holds the battle in its turn and does nothing else.
struct held_turn : hw::battle {
  void on_create() override { _state = hw::BATTLE_STATE::TURN; }
  void on_room_start() override {}
  void on_step() override {}
};

struct Turn {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  std::unique_ptr<hw::Game> game = std::make_unique<hw::Game>(std::move(parts.backends), hw::Boot::Bare);
  rt::Instance* soul = nullptr;

  Turn() {
    hw::Game& g = *game;
    g.classes().add<held_turn, hw::battle>("bench_held_turn");
    g.start();
    hw::Player_SetHp(g, 20);
    g.create<held_turn>();
    hw::create_by_name(g, "battle_board", 0);
    hw::Battle_CreateBoardCover(g, kCoverX, kCoverY, kCoverHalf - 5, kCoverHalf - 5, kCoverHalf - 5,
                                kCoverHalf - 5, 0);
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> x(40, 600), y(258, 285);
    const rt::SpriteId shape = g.sprites().find("spr_battle_soul_mask");
    for (int i = 0; i < kBullets; ++i) {
      const double bx = x(gen), by = y(gen);
      g.create<hw::battle_bullet>(bx, by)->sprite_index = shape;
    }
    soul = hw::create_by_name_at(g, "battle_soul_red", kFree, kCoverY);
    g.step();
  }
};

Turn& turn() {
  static Turn t;
  return t;
}

void frame_with_soul_at(benchmark::State& state, double x) {
  Turn& t = turn();
  for (auto _ : state) {
    t.soul->x = x;
    t.soul->y = kCoverY;
    t.game->step();
  }
  state.counters["soul_x"] = t.soul->x;
}

void BM_TurnFrame_SoulPushedOutOfCover(benchmark::State& state) { frame_with_soul_at(state, kInCover); }
void BM_TurnFrame_SoulFree(benchmark::State& state) { frame_with_soul_at(state, kFree); }

BENCHMARK(BM_TurnFrame_SoulPushedOutOfCover)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnFrame_SoulFree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
