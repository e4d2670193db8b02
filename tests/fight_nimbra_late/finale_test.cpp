// Turn 11, the finale, by what it leaves behind and by its cuts.
#include <gtest/gtest.h>

#include "battle/board/battle_board.h"
#include "bullets/pellet.h"
#include "core/player/player_stats.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

// Drives turn 11 frame by frame through the turn's own timer and reads what the player would see
// or hear. The constructor leaves each test at the first frame of the turn state, and to_frame
// then moves forward only, so checks must come in rising frame order. The last test builds a new
// run per starting HP instead of using the fixture.
struct Finale : ::testing::Test {
  LateRun run;
  Finale() { run.enter_turn(11); }
  rt::Instance& turn() { return *run.game().first(run.game().classes().find("battle_nimbra_turn11")); }
  double frame() { return turn().get_number("timer"); }
  void to_frame(double f) {
    // The state is tested before the timer because turn() dereferences the turn instance, which
    // may be gone once the turn is over.
    run.frames_until([&] { return !run.in(hw::BATTLE_STATE::TURN) || frame() >= f; }, 4000);
  }
  double veil() { return run.game().first<hw::fader>()->alpha; }
  bool theme_paused() {
    const auto stream = static_cast<rt::SoundId>(run.game().global.get_number("_bgm_nimbra", -1));
    const auto voice = static_cast<rt::VoiceId>(
        run.game().first(run.game().classes().find("battle_enemy_nimbra"))->get_number("bgm", -1));
    return stream >= 0 && run.game().audio().is_paused(voice);
  }
};

TEST_F(Finale, EachCutIsFortyBlackFramesWithTheThemePaused) {
  for (double cut : {2280.0, 2380.0, 2480.0}) {
    // For the cut at 2280 this stops at 2279, the loop covers 2280 to 2319, and the picture is
    // back at 2320.
    to_frame(cut - 1);
    EXPECT_EQ(veil(), 0) << "before the cut at " << cut;
    EXPECT_FALSE(theme_paused());
    for (int i = 0; i < 40; ++i) {
      run.frames(1);
      ASSERT_EQ(veil(), 1) << "frame " << frame();
      ASSERT_TRUE(theme_paused()) << "frame " << frame();
    }
    run.frames(1);
    EXPECT_EQ(frame(), cut + 40);
    EXPECT_EQ(veil(), 0);
    EXPECT_FALSE(theme_paused());
  }
}

TEST_F(Finale, PelletStreamFromBeyondTheRoomReachesTheBoard) {
  to_frame(1310);
  int inside = 0;
  run.game().each<hw::battle_bullet_friendlypellet>([&](hw::battle_bullet_friendlypellet& p) {
    EXPECT_EQ(p.xstart, 672);
    EXPECT_EQ(p.depth, -500) << "drawn inside the board";
    const auto* board = run.game().first<hw::battle_board>();
    if (p.x < board->x + board->right) ++inside;
  });
  // Also fails when no pellet exists, in which case the checks inside the loop never ran.
  EXPECT_GT(inside, 0);
}

TEST_F(Finale, EndsAtOneHpWithCameraLevelAndBoardCentred) {
  to_frame(3149);
  ASSERT_EQ(frame(), 3149);
  // Set one frame before the end, so the 1 read below comes from the closing frame and not from
  // earlier hits.
  hw::Player_SetHp(run.game(), 300);
  run.frames(1);
  EXPECT_EQ(hw::Player_GetHp(run.game()), 1);
  EXPECT_FALSE(run.in(hw::BATTLE_STATE::TURN));
  EXPECT_EQ(run.game().first<hw::camera>()->angle, 0);
  const auto* board = run.game().first<hw::battle_board>();
  EXPECT_EQ(board->x, 320);
  EXPECT_EQ(board->y, 320);
}

TEST(NimbraFinale, LeavesOneHpFromAnyHp) {
  // Starting at 1 shows that the ending does not take the last point.
  for (double hp : {1.0, 2.0, 57.0}) {
    LateRun run;
    run.enter_turn(11);
    hw::Player_SetHp(run.game(), hp);
    run.finish_turn();
    EXPECT_EQ(hw::Player_GetHp(run.game()), 1) << "from " << hp;
  }
}

}  // namespace
}  // namespace test
