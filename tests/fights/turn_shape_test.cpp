// The turn shape: the frame and turn-time clocks of a timeline, the length of a timed turn, and
// generators with a seeded random chain.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "probe_fight.h"

namespace test {
namespace {

using hw::BATTLE_STATE::TURN;

std::vector<std::string> starting_with(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [&](const std::string& l) { return l.starts_with(prefix); });
  return out;
}

// A run of the probe turn 0 to its end; the battle's steps in the turn state. The step that ends
// the preparation already counts the turn time down once, before the turn's own step runs.
int run_turn(ProbeFightRun& run) {
  EXPECT_TRUE(run.fight());
  run.frames_until([&] { return run.state() == TURN; }, 200);
  return 1 + run.frames_until([&] { return run.state() != TURN; }, 400);
}

TEST(FightTurnShape, an_L_frame_turn_lasts_L_plus_1_steps_and_its_frame_rows_fire_once_each) {
  ProbeFightRun run;
  run.start();
  EXPECT_EQ(run_turn(run), 11);
  const auto rows = starting_with(run.probe().log, "at");
  EXPECT_EQ(rows, (std::vector<std::string>{"at 0", "at 3"}));
  EXPECT_EQ(starting_with(run.probe().log, "every"), (std::vector<std::string>{"every 1", "every 5", "every 9"}))
      << "frames 0 to 9: the turn's step of the eleventh comes after the battle ended it";
}

TEST(FightTurnShape, turn_time_rows_fire_as_the_remaining_time_counts_down) {
  ProbeFightRun run;
  run.start([](ProbeFight& p) { p.clock = hw::TurnClock::TurnTime; });
  run_turn(run);
  EXPECT_EQ(starting_with(run.probe().log, "at"), (std::vector<std::string>{"at 3", "at 0"}));
  EXPECT_EQ(starting_with(run.probe().log, "every"), (std::vector<std::string>{"every 9", "every 5", "every 1"}));
}

// Generator 0 refires every 2 frames from the frame after the preparation ended; 1 and 2 form a
// random chain: after each of their volleys one of the two, drawn at random, is armed next.
TEST(FightTurnShape, generators_refire_by_period_and_a_seeded_chain_repeats) {
  auto chain_of = [](std::uint32_t seed) {
    ProbeFightRun run(seed);
    run.start([](ProbeFight& p) { p.turn = hw::square_turn(60, 40); });
    run_turn(run);
    const auto gen0 = starting_with(run.probe().log, "gen0");
    EXPECT_GE(gen0.size(), 30u);
    std::vector<std::string> chain;
    for (const std::string& line : run.probe().log)
      if (line.starts_with("gen1") || line.starts_with("gen2")) chain.push_back(line.substr(0, 4));
    return chain;
  };
  const auto first = chain_of(3);
  EXPECT_EQ(chain_of(3), first);
  EXPECT_GE(first.size(), 15u);
  EXPECT_NE(std::count(first.begin(), first.end(), "gen1"), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "gen2"), 0);
}

}  // namespace
}  // namespace test
