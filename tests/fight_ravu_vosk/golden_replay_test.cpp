// Golden replays of both turns from their encounters: a fixed seed, the soul kept alive, a short
// input script steering it, and the state checksum every 250 frames. A change that moves a sum
// must say why in its commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/input/key_codes.h"
#include "fight_ravu_vosk/fight_turn_fixture.h"

namespace test {
namespace {

// An arrow pressed every 40 frames, in turn right, up, left and down.
int arrow_for(int frame) {
  constexpr int kArrows[] = {rt::key::Right, rt::key::Up, rt::key::Left, rt::key::Down};
  return kArrows[(frame / 40) % 4];
}

std::vector<std::uint64_t> replay(double encounter, int frames) {
  FightRun run(7);
  run.start_encounter(encounter);
  keep_soul_alive(run.game());
  std::vector<std::uint64_t> sums;
  for (int f = 1; f <= frames; ++f) {
    if (f % 40 == 5) {
      run.press(arrow_for(f));  // down in frame f, up in f + 1; neither is a multiple of 250
      ++f;
      continue;
    }
    run.frames(1);
    if (f % 250 == 0) sums.push_back(run.checksum());
  }
  return sums;
}

TEST(FightGoldenReplay, ravu_turn_to_frame_2250) {
  const std::vector<std::uint64_t> pinned = {
      8584926478181363016u,  11461147880158741355u, 10399023495195613208u, 13640539953279052398u,
      18039046224573621635u, 17274030596088355694u, 14753812006320141505u, 6974317197370951135u,
      18294187482928497157u};
  EXPECT_EQ(replay(4, 2250), pinned);
}

TEST(FightGoldenReplay, vosk_zhel_turn_to_frame_2250) {
  const std::vector<std::uint64_t> pinned = {
      444622928611501071u,  2103568138296313742u,  2050183405285743767u, 13743794022097339714u,
      4305035149063827100u, 12871450017339412292u, 9279492483792666871u, 4298050909186631223u,
      303923166647475679u};
  EXPECT_EQ(replay(5, 2250), pinned);
}

}  // namespace
}  // namespace test
