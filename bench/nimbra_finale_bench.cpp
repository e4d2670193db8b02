// Nimbra's finale (turn 11) on the headless back end, the whole game running its encounter from
// a scratch folder with placeholder music: frames per second over the phases with the most
// bullets alive, the tunnel with its pellet stream and the bomb spiral in the turned box.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_states.h"
#include "battle/encounter/encounter_start.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/music/sound_files.h"
#include "runtime/backend/headless.h"
#include "runtime/input/key_codes.h"

namespace {

namespace fs = std::filesystem;

// A scratch working folder whose Music/ holds empty placeholders.
struct Folder {
  fs::path previous = fs::current_path();
  fs::path dir = fs::temp_directory_path() / ("harrowick_bench_" + std::to_string(::getpid()));
  Folder() {
    fs::create_directories(dir / hw::kMusicFolder);
    for (std::string_view file : hw::kMusicFiles) std::ofstream(dir / hw::kMusicFolder / file).put('\0');
    fs::current_path(dir);
  }
  ~Folder() {
    fs::current_path(previous);
    fs::remove_all(dir);
  }
};

struct Finale {
  Folder folder;
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends)};

  int state() { return hw::Battle_GetState(game); }
  template <class F>
  void until(F done, int limit = 4000) {
    for (int i = 0; i < limit && !done(); ++i) step();
  }
  void step() {
    game.each<hw::battle_dialog_enemy>([&](hw::battle_dialog_enemy& b) { game.destroy(b); });
    game.step();
  }
  double frame() { return game.first(game.classes().find("battle_nimbra_turn11"))->get_number("timer"); }

  // Straight into turn 11, up to its frame `at`.
  explicit Finale(double at) {
    game.start();
    game.set_frame_rate(1e6);
    until([&] { return game.room_name(game.room()) != "room_init"; });
    game.global.debug = game.global.undead = true;  // no-death mode lives only in debug mode
    game.random().set_seed(1);
    hw::Encounter_Start(game, 3, false);
    until([&] { return state() == hw::BATTLE_STATE::TURN || state() == hw::BATTLE_STATE::MENU; });
    if (state() == hw::BATTLE_STATE::TURN) hw::Battle_EndTurn(game);
    until([&] { return state() == hw::BATTLE_STATE::MENU; });
    hw::Battle_SetTurnNumber(game, 11);
    for (int i = 0; i < 300 && state() == hw::BATTLE_STATE::MENU; ++i) {
      hw::Battle_SetMenuChoiceButton(game, hw::MENU_BUTTON::FIGHT);
      // Keys go down and up at a frame's input poll, as the platform delivers them.
      parts.platform->queue([](rt::Runtime& r) { r.input().key_down(rt::key::Z); });
      step();
      parts.platform->queue([](rt::Runtime& r) { r.input().key_up(rt::key::Z); });
      step();
    }
    until([&] { return state() == hw::BATTLE_STATE::TURN && frame() >= at; });
    reached = state() == hw::BATTLE_STATE::TURN && frame() >= at;
  }
  bool reached = false;
};

// Each benchmark runs one phase of the turn; frames per second is items per second.
void run_phase(benchmark::State& state, double from, int frames) {
  for (auto _ : state) {
    state.PauseTiming();
    auto finale = std::make_unique<Finale>(from);
    if (!finale->reached) {
      state.SkipWithError("the finale never reached that frame");
      break;
    }
    state.ResumeTiming();
    for (int i = 0; i < frames; ++i) finale->game.step();
    state.PauseTiming();
    finale.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * frames);
}

void BM_NimbraFinaleTunnel(benchmark::State& state) { run_phase(state, 1000, 300); }
void BM_NimbraFinaleSpiral(benchmark::State& state) { run_phase(state, 2540, 280); }

BENCHMARK(BM_NimbraFinaleTunnel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NimbraFinaleSpiral)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
