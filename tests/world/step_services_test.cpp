/*
 * Checks the work the world does on every frame: play time, frame skipping, limits on health and
 * volume, resetting of ids and the quit countdown. Each test plants a value or holds a key, steps
 * a known number of frames and reads the result. Counts are exact, so the frame spent on settling
 * matters wherever a counter is already running.
 */
#include <cmath>

#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/world/world.h"
#include "world/world_fixture.h"

namespace {

using StepServices = test::WorldGame;

TEST_F(StepServices, play_time_grows_once_every_61_frames) {
  boot_and_settle();
  // The settling frame has already advanced this counter; without the reset the tick would come
  // early.
  world()._time = 0;
  hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::TIME, 0.0);
  auto time = [&] { return hw::Flag_GetNumber(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::TIME); };
  frames(60);
  EXPECT_EQ(time(), 0);
  frames(1);
  EXPECT_EQ(time(), 1);
  // 61 + 549 = 610 frames, which is 10 times 61.
  frames(549);
  EXPECT_EQ(time(), 10);
}

TEST_F(StepServices, frame_skip_draws_one_frame_in_n_plus_one_and_the_esc_countdown_only_in_those) {
  boot_and_settle([](hw::Game& g) { g.classes().add<test::DrawCounter, rt::Instance>("test_draw_counter"); });
  auto* counter = game->create<test::DrawCounter>();
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::FRAME_SKIP, 2.0);
  hold(rt::key::Esc);
  // A skip of 2 draws one frame in three: 30 frames give 10 draws, and the countdown also stands
  // at 10.
  frames(30);
  EXPECT_EQ(counter->draws, 10);
  EXPECT_EQ(world().quitting_timer, 10);
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::FRAME_SKIP, 0.0);
  frames(6);
  EXPECT_EQ(counter->draws, 16);
}

TEST_F(StepServices, the_karma_clamp_keeps_hp_plus_kr_within_the_maximum) {
  boot_and_settle();
  struct Case {
    double hp, kr, max, hp_after, kr_after;
  };
  // In the first case 15 + 10 exceeds 20, so hp drops to 20 - 10 = 10. In the second, hp is raised
  // to 1. In the third, kr is first limited to 20 - 1 = 19, which leaves 1 for hp. The last two
  // already fit and stay as they are.
  for (const Case& c : {Case{15, 10, 20, 10, 10}, Case{0, 5, 20, 1, 5}, Case{1, 25, 20, 1, 19}, Case{20, 0, 20, 20, 0},
                        Case{12, 3, 20, 12, 3}}) {
    hw::Player_SetHpMax(*game, c.max);
    hw::Player_SetHp(*game, c.hp);
    hw::Player_SetKR(*game, c.kr);
    frames(1);
    EXPECT_EQ(hw::Player_GetHp(*game), c.hp_after) << c.hp << " " << c.kr;
    EXPECT_EQ(hw::Player_GetKR(*game), c.kr_after) << c.hp << " " << c.kr;
  }
}

TEST_F(StepServices, volume_is_clamped_and_applied_as_the_master_gain) {
  boot_and_settle();
  world().volume = 1.7;
  frames(1);
  EXPECT_EQ(world().volume, 1);
  EXPECT_EQ(game->audio().master_gain(), 1);
  world().set_field("volume", -0.5);
  frames(1);
  EXPECT_EQ(game->audio().master_gain(), 0);
  world().volume = std::nan("");  // passes a plain clamp
  frames(1);
  EXPECT_EQ(world().volume, 1);
  EXPECT_EQ(game->audio().master_gain(), 1);
  // No frame runs before the check, so the audio itself has to cope with NaN here, without the
  // world's help.
  game->audio().set_master_gain(std::nan(""));
  EXPECT_EQ(game->audio().master_gain(), 1);
}

TEST_F(StepServices, fight_and_shop_ids_read_0_outside_their_rooms) {
  boot_and_settle();
  // The game is still in its first room, which is neither a fight nor a shop, so one step clears
  // both ids.
  game->global.battle = 3;
  game->global.shop = 1;
  frames(1);
  EXPECT_EQ(game->global.battle, 0);
  EXPECT_EQ(game->global.shop, 0);
}

TEST_F(StepServices, holding_esc_ends_the_game_after_180_drawn_frames_with_dots_on_the_way) {
  boot_and_settle();
  hold(rt::key::Esc);
  frames(59);
  EXPECT_EQ(world().quitting_text, "Quitting");
  frames(1);
  EXPECT_EQ(world().quitting_text, "Quitting.");
  frames(100);
  EXPECT_EQ(world().quitting_text, "Quitting...");
  // 59 + 1 + 100 + 19 = 179 frames, one short of the end. Letting go then resets the countdown, so
  // the second hold needs the full 180 again: 1 + 179.
  frames(19);
  EXPECT_FALSE(game->game_ended());
  release(rt::key::Esc);
  frames(1);
  EXPECT_EQ(world().quitting_timer, 0);
  hold(rt::key::Esc);
  frames(1);
  EXPECT_EQ(world().quitting_text, "Quitting");
  frames(179);
  EXPECT_TRUE(game->game_ended());
}

}  // namespace
