// The line bomb's timeline, its lines by `crossing`, and its own hit test: each line as the band
// it draws, at most one hit a frame.
#include <vector>

#include "blaster_rig.h"

namespace test {
namespace {

using LineBomb = BlasterGame;

TEST_F(LineBomb, fires_at_1_plus_spawn_plus_wait_fades_over_leave_and_goes) {
  parts.audio->played.clear();
  hw::Camera_Reset(*game);
  soul().x = 100;  // off the lines
  soul().y = 380;
  auto* b = hw::Battle_MakeLineBomb(*game, 320, 300);
  const rt::InstanceId id = b->id();
  EXPECT_EQ(played("snd_zq_charge"), 1);
  EXPECT_EQ(b->image_alpha, 0);
  frames(30);
  EXPECT_EQ(b->beam_alpha, 0);
  EXPECT_EQ(played("snd_zq_release"), 0);
  frames(1);
  EXPECT_EQ(b->beam_alpha, 1);
  EXPECT_EQ(b->image_alpha, 0) << "the marker vanishes";
  EXPECT_EQ(played("snd_zq_release"), 1);
  EXPECT_GT(shake_x(), 0);
  frames(29);
  EXPECT_EQ(b->beam_alpha, 1) << "held stay_time frames";
  frames(6);
  EXPECT_LT(b->beam_alpha, 1);
  EXPECT_LT(b->width, 20) << "narrows as it fades";
  frames(5);
  EXPECT_NE(game->find(id), nullptr);
  frames(1);
  EXPECT_EQ(game->find(id), nullptr);
}

TEST_F(LineBomb, shake_false_fires_without_a_shake) {
  hw::Camera_Reset(*game);
  hw::Battle_MakeLineBomb(*game, 320, 300, {.shake = false});
  frames(31);
  EXPECT_EQ(shake_x(), 0);
}

// The bomb held at full strength: each row puts the soul somewhere and runs one frame.
TEST_F(LineBomb, lines_by_crossing_and_width_hit_at_most_once_a_frame) {
  struct Row {
    const char* what;
    double crossing, width, soul_x, soul_y;
    bool hit;
  };
  // Bomb at (320, 300), angle 0: a horizontal line, a vertical one, and diagonals.
  const Row rows[] = {
      {"one line crosses the soul", 0, 20, 150, 300, true},
      {"one line: the vertical is not there", 0, 20, 320, 370, false},
      {"two lines: the vertical", 1, 20, 320, 370, true},
      {"two lines: the diagonal is not there", 1, 20, 250, 370, false},
      {"four lines: the diagonal", 2, 20, 250, 370, true},
      {"four lines all on the soul hit once", 2, 20, 320, 300, true},
      {"width 0 still hits on the centre line", 0, 0, 150, 300, true},
      {"width 0 misses beside it", 0, 0, 150, 320, false},
      {"a wide line hits a soul between the old sample lines", 0, 400, 150, 325, true},
      {"the band stops at half its width", 0, 40, 150, 329, false},
  };
  auto* b = hw::Battle_MakeLineBomb(*game, 320, 300);
  b->timer[1] = -1;
  b->beam_alpha = 1;
  const double full = hp();
  soul().x = 320;
  soul().y = 300;
  frames(1);
  const double damage = full - hp();
  ASSERT_GT(damage, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    b->crossing = row.crossing;
    b->width = row.width;
    soul().x = row.soul_x;
    soul().y = row.soul_y;
    const double before = hp();
    frames(1);
    EXPECT_EQ(before - hp(), row.hit ? damage : 0);
  }
  b->beam_alpha = 0.59;
  soul().x = 150;
  soul().y = 300;
  const double before = hp();
  frames(1);
  EXPECT_EQ(hp(), before) << "no hit below 0.6";
}

// With wait_time 4 the shrink starts before the swell ends; where both run the later tween wins.
TEST_F(LineBomb, a_short_wait_lets_the_pulse_tweens_win_over_the_swell) {
  auto* b = hw::Battle_MakeLineBomb(*game, 320, 300, {.xscale = 3, .wait_time = 4});
  std::vector<double> scales;
  for (int i = 0; i < 15; ++i) {
    frames(1);
    scales.push_back(b->image_xscale);
  }
  // The swell's last two writes (1 x) fall on the swell's 11th frame, under the snap's 2nd.
  bool snap_seen = false;
  for (std::size_t i = 0; i + 1 < scales.size(); ++i)
    snap_seen |= std::abs(scales[i] - 3 * (1 + 2.0 / 15)) < 1e-9 && std::abs(scales[i + 1] - 3 * 1.2) < 1e-9;
  EXPECT_TRUE(snap_seen);
  EXPECT_NEAR(scales.back(), 4, 1e-9) << "four thirds before it fires";
}

}  // namespace
}  // namespace test
