// Turns 1 to 5 by turn time: the rocking board and the camera that waits for an exact level,
// the quiet spell of turn 3, the gun that stops at 120 with its tenfold damage, and turn 5's
// Hard values.
#include <cmath>

#include "battle/board/battle_board.h"
#include "core/util/by_name.h"
#include "core/view/camera.h"
#include "fights/nimbra/nimbra_turns.h"
#include "nimbra_rig.h"

namespace test {
namespace {

using NimbraTurns = NimbraTest;

TEST_F(NimbraTurns, turn1_rocks_the_board_in_exact_steps_and_the_camera_follows_only_after_a_level_board) {
  start();
  turn_starts(1);
  auto* board = game().first<hw::battle_board>();
  auto* cam = game().first<hw::camera>();
  ASSERT_TRUE(board && cam);
  double followed_from = -1;
  int waves = 0;
  while (auto* turn = game().first<hw::battle_nimbra_turn1>()) {
    const double time = hw::Battle_GetTurnTime(game());
    // 0.75 has an exact binary form, so whole steps add up without rounding and the quotient can
    // be compared for equality. The limit of 15.75 is 21 steps.
    const double steps = board->angle / 0.75;
    ASSERT_EQ(steps, std::round(steps)) << time;
    ASSERT_LE(std::abs(board->angle), 15.75);
    // The first frame with the flag set must find the board at exactly 0. From then on the camera
    // holds the opposite angle; had it joined at a tilt, it would have jumped.
    if (turn->cameraing && followed_from < 0) {
      followed_from = time;
      EXPECT_EQ(board->angle, 0);
    }
    if (followed_from < 0) {
      EXPECT_EQ(cam->angle, 0) << "level until the board has passed 0, at " << time;
    } else {
      EXPECT_EQ(cam->angle, -board->angle) << time;
    }
    // This counts the frames in which a wave is present, not the waves themselves; it only has to
    // be above zero.
    waves += count("battle_bullet_wave_nimbra") > 0;
    run.frames(1);
  }
  EXPECT_GE(followed_from, 400);
  EXPECT_LE(followed_from, 520);
  EXPECT_GT(waves, 0);
  run.frames(31);
  EXPECT_EQ(board->angle, 0);
  EXPECT_EQ(cam->angle, 0);
  EXPECT_EQ(hw::Battle_GetMenuDialog(game()), "* How long...did we gone.");
}

double turn_time(hw::Game& g) { return hw::Battle_GetTurnTime(g); }

TEST_F(NimbraTurns, turn3_is_quiet_from_460_to_340_and_its_openings_then_sit_40_higher) {
  start();
  turn_starts(3);
  run.watch({"battle_bullet_bone"});
  const auto made = record(run, 800, [&] { return turn_time(game()); }, {"length"});
  int before = 0, after = 0;
  // Turn time runs down, so a key of 460 or more lies before the quiet spell and one of 340 or
  // less after it.
  for (const MadeAt& b : made) {
    EXPECT_FALSE(b.key < 460 && b.key > 340) << b.key;
    EXPECT_EQ(b.x, 440);
    (b.key >= 460 ? before : after) += 1;
  }
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  // The opening keeps swinging through the quiet spell, round 300 instead of 340 after it.
  const auto centre = [&](double key) {
    // The pair is the upper bone, then the lower. The centre lies midway between the upper one's
    // bottom edge and the lower one's top edge: with edges at 300 and 360 it is 330.
    const auto pair = made_at(made, key, "battle_bullet_bone");
    // A lambda that returns a value cannot use the ASSERT form, so a wrong count is reported here
    // and 0 is returned instead of reading a bone that is not there.
    EXPECT_EQ(pair.size(), 2u) << key;
    return pair.size() == 2 ? (pair[0].y + pair[0].fields[0] / 2 + pair[1].y - pair[1].fields[0] / 2) / 2 : 0.0;
  };
  // Each centre is measured from its own middle, so the shift of 40 drops out and the swing
  // remains. Had the middle stayed at 340, the result would be 33 or 47 instead of 7.
  EXPECT_EQ(std::abs((centre(339) - 300) - (centre(462) - 340)), 7);
}

TEST_F(NimbraTurns, turn4_fires_tenfold_shots_until_120_and_knocks_the_gunman_away) {
  start();
  turn_starts(4);
  run.watch({"battle_bullet_gun"});
  double gunman_x_at_130 = 0;
  const auto made = record(
      run, 905, [&] { return turn_time(game()); }, {"damage_multipy"},
      [&](double time) {
        // The turn object may be gone before the 905 steps are over, so it is checked before use.
        // The position is taken while shots may still come, ahead of the stop at 120.
        if (auto* turn = game().first<hw::battle_nimbra_turn4>(); turn && time == 130) gunman_x_at_130 = turn->x;
      });
  // With no shots at all the loop below would check nothing and pass.
  ASSERT_FALSE(made.empty());
  for (const MadeAt& shot : made) {
    EXPECT_GT(shot.key, 120);
    EXPECT_EQ(shot.fields[0], 10);
  }
  EXPECT_EQ(gunman_x_at_130, 480);
  EXPECT_FALSE(game().global.kr) << "Normal: a gun hit is ten times the attack, without karma";
}

TEST_F(NimbraTurns, turn5_in_hard_fires_every_70_frames_with_wider_bombs_and_a_longer_ceiling) {
  const struct {
    double mode, period, width, ceiling;
  } cases[] = {{kNormal, 80, 25, 25}, {kHard, 70, 30, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FightRun fresh;
    start_nimbra(fresh, c.mode);
    hw::Game& g = fresh.game();
    test::turn_starts(fresh, 5);
    fresh.watch({"battle_bullet_line_bomb"});
    double ceiling = 0;
    // The ceiling bones already stand when the turn starts, so they are read from the live objects
    // and not from the recording. Those above y 320 belong to the ceiling.
    hw::for_each_by_name(g, "battle_bullet_bone", [&](rt::Instance& b) {
      if (b.y < 320) ceiling = b.get_number("length");
    });
    const auto made = record(fresh, 300, [&] { return turn_time(g); }, {"width"});
    std::vector<double> bomb_times;
    for (const MadeAt& m : made) {
      bomb_times.push_back(m.key);
      EXPECT_EQ(m.fields[0], c.width);
    }
    // Two gaps need three bombs. As turn time falls, the earlier bomb has the larger key and the
    // differences come out positive.
    ASSERT_GE(bomb_times.size(), 3u);
    EXPECT_EQ(bomb_times[0] - bomb_times[1], c.period);
    EXPECT_EQ(bomb_times[1] - bomb_times[2], c.period);
    EXPECT_EQ(ceiling, c.ceiling);
  }
}

}  // namespace
}  // namespace test
