// Every later attack turn's schedule, Normal and Hard: the bullets and covers it makes, frame by
// frame from its preparation, against the pinned tables in fixtures/nimbra_late.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

std::string run_schedule(double turn, double mode) {
  LateRun run(1, mode);
  run.watch({"battle_bullet", "battle_board_cover"});
  run.log_fields({"length", "angle", "type", "width", "crossing", "up", "down"});
  run.enter_turn(turn);
  run.finish_turn();
  return run.schedule_table(0, 1 << 20);
}

TEST(NimbraLateSchedules, EveryTurnMakesWhatItsTableSays) {
  for (double turn : {6.0, 7.0, 8.0, 9.0, 10.0, 11.0}) {
    for (auto [mode, name] : {std::pair{0.0, "normal"}, std::pair{2.0, "hard"}}) {
      const std::string table = run_schedule(turn, mode);
      const std::string pinned = "turn" + std::to_string(static_cast<int>(turn)) + "_" + name;
      EXPECT_FALSE(table.empty()) << pinned;
      EXPECT_EQ(table, pinned_table(pinned, table)) << pinned;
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
