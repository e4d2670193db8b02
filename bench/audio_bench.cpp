// Mixing cost of a busy battle: six music streams and 32 effects at once, rendered through the
// loopback device with a mixer update every 10 ms. One iteration is one second of audio, so the
// time per iteration is the CPU cost per second of sound.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/music/sound_files.h"
#include "runtime/backend/openal_audio.h"

namespace {

// The benchmark runs from build/bench; the game's files are laid out in build/run.
std::filesystem::path run_dir() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "run"; }

void BM_SixStreamsAndThirtyTwoEffects(benchmark::State& state) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  constexpr int kRate = 44100;
  auto audio = rt::make_openal_loopback_audio(kRate);
  if (!audio) {
    state.SkipWithError("no loopback device");
    return;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    rt::SoundId stream = audio->open_stream((run_dir() / hw::kMusicFolder / hw::kMusicFiles[i + 12]).string());
    audio->play(stream, rt::kMusicPriority, true);
  }
  for (std::size_t i = 0; i < 32; ++i) {
    std::string name(hw::kSoundNames[i % hw::kSoundNames.size()]);
    rt::SoundId effect = audio->add_sound(name, (run_dir() / hw::kSoundFolder / (name + ".ogg")).string());
    audio->play(effect, rt::kEffectPriority, true);
  }
  if (audio->voice_count() != 38) {
    state.SkipWithError("the game's sound files are missing");
    return;
  }
  constexpr int kStep = kRate / 100;
  std::vector<float> out(2 * kStep);
  for (auto _ : state) {
    for (int step = 0; step < 100; ++step) {
      audio->render(out.data(), kStep);
      audio->update(0.01);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("one iteration = 1 s of audio");
}
BENCHMARK(BM_SixStreamsAndThirtyTwoEffects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
