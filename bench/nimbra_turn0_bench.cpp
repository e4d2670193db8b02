// Nimbra's turn 0 at its busiest, frame 420: the corridor's columns under the spinning ring while
// the bomb crosses fire, in the real battle with the real enemy. Frames per second on the
// headless back ends. Each iteration steps one frame; the turn loops through frames 420 to 500.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/encounter/encounter_table.h"
#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "fights/nimbra/nimbra_turns.h"
#include "runtime/backend/headless.h"

namespace {

constexpr double kBusiest = 420, kLoopLength = 80;

// What the world would do for the battle here: advance the tweens every step.
struct tween_ticker : rt::Instance {
  void on_create() override { persistent = true; }
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

std::unique_ptr<hw::Game> nimbra_turn0(rt::Backends backends) {
  auto game = std::make_unique<hw::Game>(std::move(backends), hw::Boot::Bare);
  hw::Game& g = *game;
  g.add_room({.name = "room_bench_return"});
  g.classes().add<tween_ticker, rt::Instance>("bench_tween_ticker");
  g.start();
  hw::Anim_Init(g);
  g.create<tween_ticker>();
  g.global.undead = true;
  g.global.debug = true;  // turn 0 without its greeting
  hw::Player_SetHp(g, 20);
  hw::Encounter_Set(g, 0, -1, g.classes().find("battle_enemy_nimbra"), -1, "");
  hw::Flag_Set(g, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_bench_return"));
  g.room_goto(g.room_find("room_battle"));
  for (int i = 0; i < 600; ++i) {
    g.step();
    if (auto* turn = g.first<hw::battle_nimbra_turn0>(); turn && turn->frame_timer >= kBusiest) break;
  }
  return game;
}

void BM_NimbraTurn0_Headless(benchmark::State& state) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  auto game = nimbra_turn0(std::move(parts.backends));
  hw::Game& g = *game;
  auto* turn = g.first<hw::battle_nimbra_turn0>();
  if (!turn || hw::Battle_GetState(g) != hw::BATTLE_STATE::TURN) {
    state.SkipWithError("turn 0 never reached its busiest frame");
    return;
  }
  for (auto _ : state) {
    g.step();
    if (turn->frame_timer >= kBusiest + kLoopLength) turn->frame_timer = kBusiest;
  }
  state.counters["bullets"] = g.count(g.classes().find("battle_bullet"));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_NimbraTurn0_Headless)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
