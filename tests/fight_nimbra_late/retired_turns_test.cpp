// The retired turn classes, made by hand in the Nimbra battle: each sets its own length and
// board and runs to its end (or 1200 frames) without error; their schedules are pinned in
// fixtures/nimbra_late like the live turns'.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/turn_ops.h"
#include "core/view/fader.h"
#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

struct Variant {
  const char* name;
  double length, up, down, left, right;
};
constexpr Variant kVariants[] = {
    {"battle_nimbra_turn2_old", 770, 64, 64, 64, 64},      {"battle_nimbra_turn2_old_new", 800, 64, 64, 120, 120},
    {"battle_nimbra_turn2_bug", 770, 64, 64, 120, 120},    {"battle_nimbra_turn3_old", 800, 64, 64, 64, 64},
    {"battle_nimbra_turn5_old", 1000, 64, 64, 120, 120},   {"battle_nimbra_turn5_old_new", 1200, 240, 64, 192, 192},
    {"battle_nimbra_turn6_old", 1200, 64, 64, 120, 120},   {"battle_nimbra_turn8_old", -1, 64, 64, 64, 64},
    {"battle_nimbra_turn9_old", 800, 64, 64, 64, 64},      {"battle_nimbra_turn10_old", 1200, 240, 64, 192, 192},
    {"battle_nimbra_turn_spared", -1, 64, 64, 64, 64},
};

TEST(NimbraRetiredTurns, EachSetsItsTurnAndRunsItsCourseAsPinned) {
  for (const Variant& v : kVariants) {
    LateRun run;
    run.watch({"battle_bullet", "battle_platform"});
    run.log_fields({"length", "angle", "type", "width", "crossing"});
    const bool spared = std::string(v.name) == "battle_nimbra_turn_spared";
    ASSERT_NE(run.enter_by_hand(v.name, !spared), nullptr) << v.name;
    ASSERT_TRUE(run.in(spared ? hw::BATTLE_STATE::TURN_PREPARATION : hw::BATTLE_STATE::TURN))
        << v.name << ": the spared scene's bubble never lets the preparation end";
    const double info[] = {v.length, v.up, v.down, v.left, v.right};
    const double keys[] = {0, 3, 4, 5, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hw::Battle_GetTurnInfo(run.game(), keys[i]), info[i]) << v.name;
    const int took = spared ? run.frames_reading([&] { return run.game().room_name(run.game().room()) == "room_nimbra_end"; }, 1200)
                            : run.finish_turn(1200);
    if (spared) {
      EXPECT_EQ(run.game().room_name(run.game().room()), "room_nimbra_end");
    }
    if (v.length > 0) {
      EXPECT_NEAR(took, v.length + 1, 1) << v.name << " lasts its length";
    }
    const std::string table = run.schedule_table(0, 1 << 20);
    EXPECT_EQ(table, pinned_table(v.name, table)) << v.name;
  }
}

TEST(NimbraRetiredTurns, Turn8OldCountsFromZeroAndEndsItselfAt680) {
  LateRun run;
  rt::Instance* turn = run.enter_by_hand("battle_nimbra_turn8_old");
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->get_number("timer"), 1) << "the first step of the turn state is its frame 1";
  EXPECT_EQ(1 + run.finish_turn(2000), 680) << "its frames 1 to 680 in the turn state";
}

// Over a seeded run the chain of the four halves fires one half at a time and reaches all four.
TEST(NimbraRetiredTurns, RandomChainPicksEveryTimerOfItsGroupOneAtATime) {
  LateRun run(5);
  rt::Instance* turn = run.enter_by_hand("battle_nimbra_turn2_old");
  ASSERT_NE(turn, nullptr);
  std::set<int> fired;
  while (run.in(hw::BATTLE_STATE::TURN)) {
    int armed = 0;
    for (int t = 0; t < 4; ++t) armed += turn->timer[static_cast<std::size_t>(t)] > 0;
    ASSERT_LE(armed, 1);
    for (int t = 0; t < 4; ++t)
      if (turn->timer[static_cast<std::size_t>(t)] == 1) fired.insert(t);
    run.frames(1);
  }
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2, 3}));
}

// The confirm's alarm starts a 60-frame fade to black; the credits come 120 frames after it.
TEST(NimbraRetiredTurns, SparedSceneLeavesForTheCredits121FramesAfterTheConfirm) {
  LateRun run;
  run.enter_by_hand("battle_nimbra_turn_spared", false);
  hw::Game& g = run.game();
  ASSERT_TRUE(run.bubble_up());
  run.frames(200);  // the line is typed and waits for the confirm
  ASSERT_TRUE(run.bubble_up());
  run.press(rt::key::Z);  // the confirm's frame, and one after it
  int frames = 1;
  for (; frames < 200 && g.room_name(g.room()) != "room_nimbra_end"; ++frames) {
    run.frames(1);
    const double veil = g.first<hw::fader>()->alpha;
    const int after = frames + 1;
    const bool in_battle = g.room_name(g.room()) == "room_battle";
    if (after < 60) {
      ASSERT_LT(veil, 1) << "frame " << after;
    }
    if (after >= 61 && in_battle) {
      ASSERT_EQ(veil, 1) << "frame " << after;
    }
    if (in_battle) {
      ASSERT_TRUE(run.bubble_up()) << "the bubble sleeps on";
    }
  }
  EXPECT_EQ(frames, 121) << "frames after the confirm's own";
}

}  // namespace
}  // namespace test
