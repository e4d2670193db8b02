// The test battle's heaviest turn, test 11: two spirals of blasters, a new pair every 5 frames,
// each firing its beam across the board, in the real battle with the real test enemy. Frames per
// second on the headless back ends and in a window (run it under xvfb-run for a real X window;
// the window case is skipped where no window can be made).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/encounter/encounter_table.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "runtime/backend/headless.h"
#include "runtime/backend/window_backends.h"

namespace {

constexpr int kSpiralTest = 11;
constexpr int kWarmUp = 240;  // frames into the turn: the spirals' full load of blasters and beams

// What the world would do for the battle here: advance the tweens every step.
struct tween_ticker : rt::Instance {
  void on_create() override { persistent = true; }
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

// Test 11 running in the test battle, `kWarmUp` frames into its turn.
std::unique_ptr<hw::Game> spiral_turn(rt::Backends backends) {
  auto game = std::make_unique<hw::Game>(std::move(backends), hw::Boot::Bare);
  hw::Game& g = *game;
  g.add_room({.name = "room_bench_return"});
  g.classes().add<tween_ticker, rt::Instance>("bench_tween_ticker");
  g.start();
  hw::Anim_Init(g);
  g.create<tween_ticker>();
  g.set_frame_rate(100000);
  g.global.undead = true;
  hw::Player_SetHp(g, 20);
  hw::Encounter_Set(g, 0, -1, g.classes().find("battle_enemy"), -1, "");
  hw::Flag_Set(g, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_bench_return"));
  g.room_goto(g.room_find("room_battle"));
  for (int i = 0; i < 60 && hw::Battle_GetState(g) != hw::BATTLE_STATE::MENU; ++i) g.step();
  hw::Battle_SetTurnNumber(g, kSpiralTest);
  hw::Battle_SetMenuChoiceButton(g, hw::MENU_BUTTON::FIGHT, false);
  hw::Battle_EndMenu(g);
  for (int i = 0; i < 600 && hw::Battle_GetState(g) != hw::BATTLE_STATE::TURN; ++i) g.step();
  for (int i = 0; i < kWarmUp; ++i) g.step();
  return game;
}

void run_frames(benchmark::State& state, hw::Game& g) {
  if (hw::Battle_GetState(g) != hw::BATTLE_STATE::TURN) {
    state.SkipWithError("test 11 never reached its turn");
    return;
  }
  for (auto _ : state) g.step();
  state.counters["bullets"] = g.count(g.classes().find("battle_bullet"));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpiralTurn_Headless(benchmark::State& state) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  auto game = spiral_turn(std::move(parts.backends));
  run_frames(state, *game);
}

void BM_SpiralTurn_Window(benchmark::State& state) {
  std::unique_ptr<hw::Game> game;
  try {
    game = spiral_turn(rt::make_window_backends("spiral turn").backends);
  } catch (const std::runtime_error& e) {
    state.SkipWithError(e.what());
    return;
  }
  run_frames(state, *game);
}

BENCHMARK(BM_SpiralTurn_Headless)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SpiralTurn_Window)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
