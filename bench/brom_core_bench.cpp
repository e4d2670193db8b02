// The Brom core fight's whole turn on the headless back ends, from the encounter to frame 10480
// of its timeline, through the real enemy, turn, generators and bullets; the soul lives through
// every hit. Reported as frames per second of the whole run, with draws on as in a test.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "battle/encounter/encounter_start.h"
#include "core/game.h"
#include "core/music/sound_files.h"
#include "fights/brom_core/turn.h"
#include "runtime/backend/headless.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder beside the build's run folder holding only a link to its music, so the game
// starts as it ships and writes its files where they harm nothing.
struct ScratchRun {
  fs::path dir = fs::temp_directory_path() / ("brom_core_bench_" + std::to_string(::getpid()));
  ScratchRun() {
    const fs::path folder = fs::path(hw::kMusicFolder).parent_path();  // without its closing slash
    const fs::path music = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "run" / folder;
    fs::create_directories(dir);
    fs::create_directory_symlink(music, dir / folder);
    fs::current_path(dir);
  }
  ~ScratchRun() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The frames from the encounter's start to the timeline's last frame.
int run_whole_turn() {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  auto game = std::make_unique<hw::Game>(std::move(parts.backends));
  game->start();
  for (int i = 0; i < 120 && game->room_name(game->room()) == "room_init"; ++i) game->step();
  game->global.jolt = true;
  hw::Encounter_Start(*game, 2, false);
  int frames = 0;
  for (; frames < 20000; ++frames) {
    const auto* turn = game->first<hw::battle_brom_core_turn0>();
    if (turn && turn->frame_timer >= 10480) break;
    game->step();
  }
  return frames;
}

void BM_BromCoreWholeTurn(benchmark::State& state) {
  ScratchRun scratch;
  int frames = 0;
  for (auto _ : state) frames += run_whole_turn();
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_BromCoreWholeTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
