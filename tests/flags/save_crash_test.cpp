// Saves killed at random moments: after every kill a fresh start and load give exactly one of
// the saves written, every field from the same one, and leave no temporary file behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/save/slot_commit.h"
#include "flags/game_fixture.h"
#include "runtime/files/files.h"

using namespace hw;

namespace {

constexpr int kSlot = 1;
constexpr int kKills = 100;

// Save number n: fields of the static file, the mirror and the info file all carry n.
void fill_save(Game& game, int n) {
  Player_SetGold(game, n);
  Player_SetExp(game, n);
  Player_SetName(game, "p" + std::to_string(n));
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::PLOT, double(n));  // the static file's alone
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::KILLS, double(n));
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::TIME, double(n));  // copied into the info file
}

// The save number every field of the loaded slot names, or -1 for a mix.
int loaded_save(Game& game) {
  const int n = static_cast<int>(Player_GetGold(game));
  const bool whole = Player_GetExp(game) == n && Player_GetName(game) == "p" + std::to_string(n) &&
                     Flag_GetNumber(game, FLAG_TYPE::STATIC, FLAG_STATIC::PLOT) == n &&
                     Flag_GetNumber(game, FLAG_TYPE::STATIC, FLAG_STATIC::KILLS) == n &&
                     Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::NAME) == rt::Value("p" + std::to_string(n)) &&
                     Flag_GetNumber(game, FLAG_TYPE::INFO, FLAG_INFO::TIME) == n;
  return whole ? n : -1;
}

int files_of_an_unfinished_save() {
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
    if (rt::files::is_temporary_name(entry.path().filename().string()) || entry.path().filename() == "commit") ++found;
  return found;
}

[[noreturn]] void save_forever(Game& game, int first) {
  for (int n = first;; ++n) {
    fill_save(game, n);
    Player_Save(game, kSlot);
  }
}

using SaveCrash = test::GameFixture;

TEST_F(SaveCrash, a_slot_killed_mid_save_loads_as_one_whole_save_and_leaves_no_temporaries) {
  // The kills land anywhere in the first two saves of each child, however fast the disk syncs:
  // the delays scale with one save's time, from a fixed seed.
  fill_save(game, 0);
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(Player_Save(game, kSlot));
  const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  std::mt19937 delays(20240611);
  std::uniform_int_distribution<long> micros(0, std::clamp<long>(2 * save_time.count(), 500, 100'000));
  int last = 0, mixes = 0, strays = 0, cut_short = 0, past_commit_point = 0, moved_on = 0;
  for (int kill_no = 0; kill_no < kKills; ++kill_no) {
    const int first = last + 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_forever(game, first);
    std::this_thread::sleep_for(std::chrono::microseconds(micros(delays)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    if (files_of_an_unfinished_save() > 0) ++cut_short;
    if (rt::files::file_exists(slot_commit_record_path(game, kSlot))) ++past_commit_point;
    Game fresh{rt::make_headless_backends().backends, Boot::Bare};
    Flag_Init(fresh);
    recover_all_slots(fresh);  // as the game's start does
    strays += files_of_an_unfinished_save();
    ASSERT_TRUE(Player_Load(fresh, kSlot));
    const int n = loaded_save(fresh);
    if (n < 0 || (n != last && n < first)) {
      ++mixes;
      continue;
    }
    if (n != last) ++moved_on;
    last = n;
  }
  std::printf("%d kills (one save %ld us): %d cut a save short (%d past its commit point), %d loaded a newer save, "
              "%d mixes, %d stray files\n",
              kKills, static_cast<long>(save_time.count()), cut_short, past_commit_point, moved_on, mixes, strays);
  EXPECT_EQ(mixes, 0);
  EXPECT_EQ(strays, 0);
  EXPECT_GT(cut_short, 0) << "no kill landed inside a save";
  EXPECT_GT(moved_on, 0) << "no kill landed after a finished save";
}

}  // namespace
