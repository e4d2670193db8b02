// The Vosk-Zhel turn's busiest stretch, frames 1180 to 1460 (left-wall bones every 3 frames that
// follow the closing wall, knives at the soul's column with their hands), run headless from the
// encounter with the soul kept alive. Reported as frames per second of CPU time.
#include <benchmark/benchmark.h>

#include "fights/vosk_zhel/turn0.h"
#include "fight_ravu_vosk/fight_turn_fixture.h"

namespace {

constexpr double kFrom = 1180, kTo = 1460;

void vosk_zhel_frames_1180_to_1460(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::FightRun run;
    run.watch({});  // no schedule kept: only the game's own work is timed
    run.start_encounter(5);
    hw::Game& game = run.game();
    test::keep_soul_alive(game);
    run.frames_until([&] { return game.first<hw::battle_vosk_zhel_p1_turn0>()->frame_timer >= kFrom; }, 2000);
    state.ResumeTiming();
    run.frames(static_cast<int>(kTo - kFrom));
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (kTo - kFrom), benchmark::Counter::kIsRate);
}
BENCHMARK(vosk_zhel_frames_1180_to_1460)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
