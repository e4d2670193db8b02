// Writes the game's music streams into <run dir>/Music and its sound effects into
// <run dir>/Sound, all synthesised here. The same build always writes the same files.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/music/sound_files.h"
#include "effects.h"
#include "music.h"
#include "ogg_writer.h"

namespace {

constexpr int kMusicRate = 22050;
constexpr int kEffectRate = 22050;
constexpr float kMusicQuality = 0.1f;
constexpr float kEffectQuality = 0.3f;

const gen::EffectRecipe* find_effect(std::string_view name) {
  for (const gen::EffectRecipe& effect : gen::effect_table())
    if (effect.name == name) return &effect;
  return nullptr;
}

// A seed per effect from its name, the same on every machine.
std::uint32_t seed_of(const char* name) {
  std::uint32_t h = 2166136261u;
  for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
  return h;
}

// The game's own list of files decides what is written; a name without a recipe is an error.
bool matches_the_game() {
  std::span<const gen::PieceStyle> pieces = gen::music_table();
  bool ok = pieces.size() == hw::kMusicFiles.size();
  for (std::size_t i = 0; ok && i < pieces.size(); ++i) ok = hw::kMusicFiles[i] == pieces[i].file;
  if (!ok) std::fprintf(stderr, "sound_gen: the music table does not match the game's stream list\n");
  for (std::string_view name : hw::kSoundNames)
    if (!find_effect(name)) {
      std::fprintf(stderr, "sound_gen: no recipe for %.*s\n", static_cast<int>(name.size()), name.data());
      ok = false;
    }
  return ok;
}

// Runs the jobs on all cores; false when any failed.
bool run_all(const std::vector<std::function<bool()>>& jobs) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> ok{true};
  unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      for (std::size_t i; (i = next++) < jobs.size();)
        if (!jobs[i]()) ok = false;
    });
  for (auto& t : threads) t.join();
  return ok;
}

bool write(const gen::Buffer& buffer, const std::filesystem::path& path, float quality) {
  if (gen::write_ogg(buffer, path.string(), quality)) return true;
  std::fprintf(stderr, "sound_gen: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_gen RUN_DIR\n");
    return 2;
  }
  const std::filesystem::path run_dir = argv[1];
  std::filesystem::create_directories(run_dir / "Music");
  std::filesystem::create_directories(run_dir / "Sound");

  if (!matches_the_game()) return 1;
  std::vector<std::function<bool()>> jobs;
  for (const gen::PieceStyle& style : gen::music_table())
    jobs.emplace_back([&run_dir, &style] { return write(gen::compose(style, kMusicRate), run_dir / "Music" / style.file, kMusicQuality); });
  for (std::string_view name : hw::kSoundNames)
    jobs.emplace_back([&run_dir, &effect = *find_effect(name)] {
      gen::Buffer buffer(kEffectRate, effect.seconds);
      gen::Noise noise(seed_of(effect.name));
      effect.make(buffer, noise);
      buffer.normalise(0.7);  // headroom for the encoder's overshoot
      return write(buffer, run_dir / "Sound" / (std::string(effect.name) + ".ogg"), kEffectQuality);
    });
  return run_all(jobs) ? 0 : 1;
}
