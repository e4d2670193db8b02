// The cost of saving a whole slot (static file, mirror and info file as one synced commit) and
// of loading it back, in a scratch folder of the system's temporary directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "runtime/backend/headless.h"

namespace {

struct ScratchGame {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("harrowick-bench-" + std::to_string(::getpid()));
  hw::Game game{rt::make_headless_backends().backends, hw::Boot::Bare};

  ScratchGame() {
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    hw::Flag_Init(game);
  }
  ~ScratchGame() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
};

void BM_PlayerSave(benchmark::State& state) {
  ScratchGame s;
  int n = 0;
  for (auto _ : state) {
    hw::Player_SetGold(s.game, ++n);
    if (!hw::Player_Save(s.game, 1)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_PlayerSave)->Unit(benchmark::kMillisecond);

void BM_PlayerLoad(benchmark::State& state) {
  ScratchGame s;
  hw::Player_Save(s.game, 1);
  for (auto _ : state) benchmark::DoNotOptimize(hw::Player_Load(s.game, 1));
}
BENCHMARK(BM_PlayerLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
