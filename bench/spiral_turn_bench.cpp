// The test battle's heaviest turn, test 11: two spirals of blasters, a new pair every 5 frames,
// each firing its beam across the board, in the real battle with the real test enemy. Frames per
// second on the headless back ends and in a window (run it under xvfb-run for a real X window;
// the window case is skipped where no window can be made).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bare_battle.h"
#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "runtime/backend/headless.h"
#include "runtime/backend/window_backends.h"

namespace {

constexpr int kSpiralTest = 11;
constexpr int kWarmUp = 240;  // frames into the turn: the spirals' full load of blasters and beams

// Test 11 running in the test battle, `kWarmUp` frames into its turn.
std::unique_ptr<hw::Game> spiral_turn(rt::Backends backends) {
  auto game = bare_battle(std::move(backends), "battle_enemy");
  hw::Game& g = *game;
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
