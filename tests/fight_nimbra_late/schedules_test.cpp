// Every later attack turn's schedule, Normal and Hard: the bullets and covers it makes, frame by
// frame from the start of its turn state, against the pinned tables in fixtures/nimbra_late.
// HARROWICK_UPDATE_GOLDEN=1 writes the tables anew; a commit that changes one says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

std::string golden_path(double turn, const char* mode) {
  return std::string(HARROWICK_FIXTURES) + "/nimbra_late/turn" + std::to_string(static_cast<int>(turn)) + "_" +
         mode + ".txt";
}

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string run_schedule(double turn, double mode) {
  LateRun run(1, mode);
  run.watch({"battle_bullet", "battle_board_cover"});
  run.log_fields({"length", "angle", "type", "width", "crossing", "up", "down"});
  run.enter_turn(turn);
  run.finish_turn();
  return run.schedule_table(0, 1 << 20);
}

TEST(NimbraLateSchedules, EveryTurnMakesWhatItsTableSays) {
  const bool update = std::getenv("HARROWICK_UPDATE_GOLDEN") != nullptr;
  for (double turn : {6.0, 7.0, 8.0, 9.0, 10.0, 11.0}) {
    for (auto [mode, name] : {std::pair{0.0, "normal"}, std::pair{2.0, "hard"}}) {
      const std::string table = run_schedule(turn, mode);
      const std::string path = golden_path(turn, name);
      if (update) std::ofstream(path) << table;
      EXPECT_FALSE(table.empty()) << path;
      EXPECT_EQ(table, read_file(path)) << path;
    }
  }
}

// A tunnel column is a ceiling and a floor bone made in one frame; their lengths add up to the
// box's height plus their 30 px beyond it, less the opening.
TEST(NimbraLateSchedules, FinaleTunnelIsNarrowerInHard) {
  for (auto [mode, opening] : {std::pair{0.0, 48.0}, std::pair{2.0, 42.0}}) {
    LateRun run(1, mode);
    run.watch({"battle_bullet_bone"});
    run.log_fields({"length"});
    run.enter_turn(11);
    run.frames(1210);
    std::map<int, std::vector<double>> columns;
    for (const MadeBullet& b : run.schedule()) {
      const int frame = b.frame - run.preparation;
      if (frame > 900 && frame < 1200 && b.x == 640) columns[frame].push_back(b.fields[0]);
    }
    ASSERT_GT(columns.size(), 40u);
    for (const auto& [frame, lengths] : columns) {
      ASSERT_EQ(lengths.size(), 2u) << "frame " << frame;
      EXPECT_EQ(lengths[0] + lengths[1], 128 + 30 - opening) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace test
