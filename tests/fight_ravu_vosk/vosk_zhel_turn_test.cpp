// The Vosk-Zhel battle: the intro skip, the knife wielder's hands, the left-wall bones that follow
// the closing wall, the box whose left half-size goes below zero, and the ZHEL knife's draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_bg.h"
#include "battle/board_link.h"
#include "battle/soul_calls.h"
#include "bullets/knife.h"
#include "core/effects/frame_effects.h"
#include "fights/vosk_zhel/enemy.h"
#include "fights/vosk_zhel/turn0.h"
#include "fights/vosk_zhel/velk_body_hand.h"
#include "fights/vosk_zhel/vosk_zhel_generators.h"
#include "runtime/input/key_codes.h"
#include "fight_ravu_vosk/fight_turn_fixture.h"

namespace test {
namespace {

class VoskZhelTurn : public FightTurnTest<hw::battle_vosk_zhel_p1_turn0, hw::battle_enemy_vosk_zhel_p1, 5> {
 protected:
  int red_strips() {
    int n = 0;
    game().each<hw::battle_bg>([&](hw::battle_bg& strip) { n += strip.image_blend == 255; });
    return n;
  }
  // The menu key pressed in the next frame and let go in the one after.
  void skip() { run.press(rt::key::C); }
  std::vector<hw::velk_body_hand*> hands() {
    std::vector<hw::velk_body_hand*> all;
    game().each<hw::velk_body_hand>([&](hw::velk_body_hand& h) { all.push_back(&h); });
    return all;
  }
  hw::battle_bullet_warning_knife* knife(double warning) {
    return hw::Battle_MakeKnife_ZHEL(game(), 100, 100, rt::kNoone, 0, 0, {}, warning);
  }
};

TEST_F(VoskZhelTurn, a_skip_lands_on_frame_1000_and_runs_its_row_in_the_same_step) {
  run_to(200);
  skip();
  EXPECT_EQ(turn()->frame_timer, 1001) << "1000 in the step of the press, 1001 in the next";
  EXPECT_EQ(enemy()._face, 0) << "frame 1000's faces";
  EXPECT_EQ(enemy().velk_face, 0);
  EXPECT_EQ(enemy().heal.hint, 0);
  EXPECT_EQ(enemy().x, 380);
  EXPECT_EQ(enemy().velkx, 260);
  EXPECT_EQ(enemy().velkalpha, 1);
  EXPECT_NEAR(game().audio().position(turn()->music.bgm), 1000.0 / 60, 0.02)
      << "the music follows in the next begin step";
  skip();
  EXPECT_EQ(turn()->frame_timer, 1003) << "no skip from 1000 on";
}

TEST(VoskZhelSkip, before_500_it_makes_a_split_and_a_strip_after_it_adds_a_strip) {
  struct Row {
    double at;
    int strips;
  };
  for (Row row : {Row{100, 1}, Row{520, 2}, Row{800, 2}}) {
    SCOPED_TRACE(row.at);
    FightRun run;
    run.start_encounter(5);
    hw::Game& g = run.game();
    keep_soul_alive(g);
    run.frames_until([&] { return g.first<hw::battle_vosk_zhel_p1_turn0>()->frame_timer >= row.at; }, 2000);
    run.press(rt::key::C);
    EXPECT_EQ(g.count<hw::obj_effect_rgb>(), 1);
    EXPECT_EQ(g.count<hw::obj_effect_glitch>(), 0);
    auto* split = g.first<hw::obj_effect_rgb>();
    EXPECT_EQ(split->range, 1);
    int strips = 0;
    g.each<hw::battle_bg>([&](hw::battle_bg& strip) { strips += strip.image_blend == 255; });
    EXPECT_EQ(strips, row.strips);
  }
}

// The red strip of frame 500 grows to 1.5 times its height and then pulses round that height.
TEST_F(VoskZhelTurn, the_reveal_strip_pulses_round_its_grown_height) {
  run_to(700);
  ASSERT_EQ(red_strips(), 1);
  const hw::battle_bg& strip = *game().first<hw::battle_bg>();
  EXPECT_GT(strip.siner, 0) << "pulsing";
  EXPECT_NEAR(strip.image_yscale, -1.5, 0.25);
  EXPECT_EQ(enemy().x, 380) << "the figures parted";
  EXPECT_EQ(enemy().velkx, 260);
  EXPECT_EQ(enemy().velkalpha, 1);
}

TEST_F(VoskZhelTurn, overlapping_knives_show_only_the_oldest_hand_and_the_pose_ends_with_the_last) {
  run_to(10);
  knife(40);
  run.frames(5);
  knife(40);
  run.frames(1);
  ASSERT_EQ(hands().size(), 2u);
  EXPECT_TRUE(hands()[0]->visible);
  EXPECT_FALSE(hands()[1]->visible);
  EXPECT_EQ(enemy().velk_body, 3);
  // A hand lasts its knife's warning, less 10, and 35 frames more.
  run.frames(40 - 10 + 35 - 5);
  ASSERT_EQ(hands().size(), 1u);
  EXPECT_EQ(hands()[0]->count, 1);
  EXPECT_TRUE(hands()[0]->visible);
  EXPECT_EQ(enemy().velk_body, 3);
  run.frames(5);
  EXPECT_TRUE(hands().empty());
  EXPECT_EQ(enemy().velk_body, 0);
}

// A younger hand whose knife strikes sooner goes first; the oldest stays the one shown.
TEST_F(VoskZhelTurn, a_younger_hand_going_first_leaves_the_oldest_shown) {
  run_to(10);
  knife(80);
  knife(20);
  run.frames(1 + 10 + 35);
  ASSERT_EQ(hands().size(), 1u);
  EXPECT_EQ(hands()[0]->count, 1);
  EXPECT_TRUE(hands()[0]->visible);
}

TEST_F(VoskZhelTurn, a_zhel_knife_draws_six_numbers_and_takes_its_own_defaults) {
  run_to(10);
  rt::Random expected = game().random();
  for (int i = 0; i < 6; ++i) expected.real(1);
  auto* k = hw::Battle_MakeKnife_ZHEL(game());
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(game().random().real(1), expected.real(1));
  EXPECT_EQ(k->width, 5);
  EXPECT_EQ(k->hit_damage, 25);
  EXPECT_EQ(hands().back()->wait, k->warning_time);
  EXPECT_EQ(hands().back()->count, static_cast<double>(hands().size()));
}

TEST_F(VoskZhelTurn, left_wall_bones_follow_the_closing_wall_then_keep_their_x) {
  run_to(1300);
  const hw::BoardFrame board = hw::board_frame(game());
  int tagged = 0;
  hw::kLeftWallBone.for_each(game(), "battle_bullet_bone", [&](rt::Instance& bone) {
    ++tagged;
    EXPECT_DOUBLE_EQ(bone.x, board.x - board.left + bone.get_number("length") / 2 + 5);
  });
  EXPECT_GT(tagged, 0);
  run_to(1460);
  std::vector<std::pair<rt::InstanceId, double>> kept;
  hw::kLeftWallBone.for_each(game(), "battle_bullet_bone",
                             [&](rt::Instance& bone) { kept.emplace_back(bone.id(), bone.x); });
  ASSERT_FALSE(kept.empty());
  run.frames(20);
  for (auto [id, x] : kept)
    if (rt::Instance* bone = game().find(id)) {
      EXPECT_EQ(bone->x, x);
    }
}

// The floor of frame 1060 is a bottom wall for the box the board grows to, 32 px wider on each
// side than the box of that moment: its first bone stands 3 px left of 320 - (64 + 32).
TEST_F(VoskZhelTurn, the_floor_spans_the_box_the_board_grows_to) {
  run_to(1059);
  run.watch({"battle_bullet_bone"});
  run.reset_schedule();
  run.frames(1);
  double left = 1e9, right = -1e9;
  int bones = 0;
  for (const MadeBullet& made : run.schedule()) {
    ++bones;
    left = std::min(left, made.x);
    right = std::max(right, made.x);
  }
  ASSERT_GT(bones, 0);
  EXPECT_EQ(left, 320 - 96 - 3);
  EXPECT_GT(right, 320 + 64) << "beyond the right edge of the box of that moment";
  EXPECT_LT(right, 320 + 96 + 10) << "to the right edge of the wider box, as a wall reaches its edge";
  EXPECT_EQ(hw::board_frame(game()).left, 64) << "the board itself was left as it stood";
}

// The left half-size ends below zero: the box spans x 336 to 416 round a centre at 320, and the
// soul stays inside it.
TEST_F(VoskZhelTurn, the_box_takes_a_negative_left_half_size) {
  run_to(1465);
  const hw::BoardFrame board = hw::board_frame(game());
  EXPECT_EQ(board.left, -16);
  const rt::Instance* soul = hw::soul_of(game());
  ASSERT_NE(soul, nullptr);
  EXPECT_GE(soul->x, 336);
  EXPECT_LE(soul->x, 416);
}

TEST_F(VoskZhelTurn, the_counter_keeps_going_after_1900_with_nothing_more_made) {
  run_to(1901);
  run.watch({"battle_bullet"});
  run.reset_schedule();
  run.frames(300);
  EXPECT_EQ(turn()->frame_timer, 2201);
  for (const MadeBullet& made : run.schedule()) EXPECT_LT(made.frame, 60) << made.class_name;
}

}  // namespace
}  // namespace test
