// Turns 6 to 10, each by the one idea it plays with the board.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/board/battle_board.h"
#include "battle/board/board_cover.h"
#include "bullets/round_bone.h"
#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

TEST(NimbraBoardTurns, Turn6BoardWandersInsideItsBounds) {
  // The path depends on the seed, so the bounds are tried on several.
  for (std::uint32_t seed : {1u, 7u, 1234u}) {
    LateRun run(seed);
    run.enter_turn(6);
    double lowest_y = 320;
    bool left_y_320 = false;
    while (run.in(hw::BATTLE_STATE::TURN)) {
      run.frames(1);
      const auto* board = run.game().first<hw::battle_board>();
      // The step just run may have ended the turn, and the bounds hold only during it, so the
      // state is asked again before checking.
      if (!board || !run.in(hw::BATTLE_STATE::TURN)) break;
      // The margin of 1e-9 absorbs rounding in the board's movement without hiding a real step
      // over the bound.
      ASSERT_GE(board->up, 44 - 1e-9) << "seed " << seed;
      ASSERT_LE(board->up, 84 + 1e-9) << "seed " << seed;
      ASSERT_GE(board->down, 44 - 1e-9);
      ASSERT_LE(board->down, 84 + 1e-9);
      ASSERT_GE(board->x, 300 - 1e-9);
      ASSERT_LE(board->x, 340 + 1e-9);
      ASSERT_GE(board->y, 290 - 1e-9);
      ASSERT_LE(board->y, 320 + 1e-9) << "its first move in y can only be upward";
      lowest_y = std::min(lowest_y, board->y);
      // A board that never moved would satisfy all the bounds, so one departure from its starting
      // height is required as well.
      left_y_320 |= board->y != 320;
    }
    EXPECT_TRUE(left_y_320) << "the board wandered at all, seed " << seed;
  }
}

TEST(NimbraBoardTurns, Turn7CoversGoInTheStepAfterTheyLeaveTheRoom) {
  LateRun run;
  run.enter_turn(7);
  std::set<rt::InstanceId> outside;
  int left_room = 0;
  while (run.in(hw::BATTLE_STATE::TURN)) {
    run.frames(1);
    // Covers found outside after one step must no longer exist after the next. The set is then
    // emptied and filled anew, so each cover is judged once and also counted once in `left_room`.
    for (rt::InstanceId id : outside) ASSERT_FALSE(run.game().exists(id)) << "a cover outlived its step outside";
    outside.clear();
    run.game().each<hw::battle_board_cover>([&](hw::battle_board_cover& cover) {
      if (cover.x < 0 || cover.x > 640) outside.insert(cover.id());
    });
    left_room += static_cast<int>(outside.size());
  }
  EXPECT_GT(left_room, 20) << "blocks kept crossing the board";
  // Covers that remain once the turn is over get 32 frames to collapse and be parked.
  run.frames(32);
  run.game().each<hw::battle_board_cover>([](hw::battle_board_cover& cover) {
    EXPECT_GT(cover.x, 100000) << "parked far outside the room";
    EXPECT_EQ(cover.up + cover.down, 0) << "collapsed onto its base";
  });
}

TEST(NimbraBoardTurns, Turn9PillarSpinsEverFasterButBelowTwoAndAHalf) {
  LateRun run;
  run.enter_turn(9);
  double last = 0;
  int frames = 0;
  while (run.in(hw::BATTLE_STATE::TURN)) {
    ++frames;
    run.frames(1);
    const rt::Instance* turn = run.game().first(run.game().classes().find("battle_nimbra_turn9"));
    if (!turn || !run.in(hw::BATTLE_STATE::TURN)) break;
    // The turn keeps the pillar's instance id in its `board` field, so the pillar is reached
    // through that and not by its class.
    const rt::Instance* pillar = run.game().find(static_cast<rt::InstanceId>(turn->get_number("board", -1)));
    ASSERT_NE(pillar, nullptr);
    const double spin = pillar->get_number("rotate");
    // Clockwise spin is negative, so growing faster means falling: from 0 towards -2.5, which it
    // may approach but not reach. `last` keeps the value of the final step inside the turn.
    ASSERT_LE(spin, last) << "clockwise and never slower";
    ASSERT_GT(spin, -2.5);
    last = spin;
  }
  EXPECT_LT(last, -2.4) << "after " << frames << " frames";
}

TEST(NimbraBoardTurns, Turn10RingHasItsBonesByDifficulty) {
  struct Case {
    double mode;
    int bones;
  };
  // Mode first, then the bone count: 8 in Normal, 6 in Easy, 9 in Hard.
  for (const Case c : {Case{0, 8}, Case{1, 6}, Case{2, 9}}) {
    LateRun run(1, c.mode);
    run.enter_turn(10);
    run.frames(3);
    EXPECT_EQ(run.game().count<hw::battle_bone_rd>(), c.bones) << "mode " << c.mode;
    const auto* ring = run.game().first<hw::oRoundBone>();
    ASSERT_NE(ring, nullptr);
    // Together with the three steps above this is 43 steps into the turn. The second reading comes
    // at 103, when the angle must have passed 30.
    run.frames(40);
    EXPECT_LT(ring->_bones_angle, 1.5) << "held nearly still while its tween runs";
    run.frames(60);
    EXPECT_GT(ring->_bones_angle, 30) << "then it turns by itself";
  }
}

}  // namespace
}  // namespace test
