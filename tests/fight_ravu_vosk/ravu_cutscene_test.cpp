// The Ravu cutscene: its timers by frame from its creation, and C starting the battle in the next
// frame at any time, with the white veil cleared even in the middle of a fade.
#include <gtest/gtest.h>

#include "battle/battle_bg.h"
#include "core/anim/anim.h"
#include "core/view/camera.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "fights/ravu/ravu_vexa.h"
#include "overworld/gameover/gameover.h"
#include "runtime/input/key_codes.h"
#include "support/fight_harness.h"

namespace test {
namespace {

// A game that has just entered room_ravu_vexa.
struct Cutscene {
  Cutscene() {
    run.boot();
    game().room_goto(game().room_find("room_ravu_vexa"));
    run.frames(1);  // the room change at the end of this frame makes the cutscene: its frame 0
  }
  hw::Game& game() { return run.game(); }
  hw::ravu_vexa* scene() { return game().first<hw::ravu_vexa>(); }
  hw::fader& veil() { return *game().first<hw::fader>(); }
  bool fading() { return hw::Anim_IsExists(game(), veil().id(), "alpha"); }
  std::string room() { return game().room_name(game().room()); }
  // Runs to the end of frame `frame` of the cutscene.
  void run_to(int frame) { run.frames(frame - frames_); frames_ = frame; }

  FightRun run;
  int frames_ = 0;
};

class RavuCutscene : public ::testing::Test, public Cutscene {
 protected:
  void SetUp() override { ASSERT_NE(scene(), nullptr); }
};

TEST_F(RavuCutscene, starts_white_silent_but_for_the_intro_and_with_its_caption) {
  EXPECT_EQ(veil().color, 0xFFFFFF);
  EXPECT_EQ(veil().alpha, 0);
  EXPECT_TRUE(game().audio().is_playing(scene()->music.bgm));
  EXPECT_EQ(scene()->spr, 2);
  EXPECT_EQ(scene()->depth, -1000);
  EXPECT_EQ(game().renderer().window_caption(), "Ostrel Vey");
}

// Each row: the last frame before a timer's work shows, which then shows in the next frame.
TEST_F(RavuCutscene, its_timers_fire_on_their_frames) {
  struct Row {
    int frame;
    const char* what;
    std::function<bool()> shown;
  };
  const Row rows[] = {
      {0, "the screen shakes from frame 1", [&] { return game().first<hw::camera>()->shake_x > 0; }},
      {489, "the white flash at 490", [&] { return fading(); }},
      {519, "the purple strip at 520", [&] { return scene()->spr == 1 && game().count<hw::battle_bg>() == 1; }},
      {874, "the fade to white at 875", [&] { return fading(); }},
      {924, "the battle at 925", [&] { return room() == "room_battle"; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    run_to(row.frame);
    EXPECT_FALSE(row.shown());
    run_to(row.frame + 1);
    EXPECT_TRUE(row.shown());
    if (row.frame == 519) {
      EXPECT_EQ(game().renderer().window_caption(), "Vexa");
    }
  }
}

// Both tweens are made at frame 490 and write from that frame's tween step on.
TEST_F(RavuCutscene, the_flash_is_white_from_frame_499_to_519_and_gone_by_529) {
  run_to(499);
  EXPECT_EQ(veil().alpha, 1);
  run_to(519);
  EXPECT_EQ(veil().alpha, 1);
  run_to(529);
  EXPECT_EQ(veil().alpha, 0);
}

// C is down during frame f; the battle starts in frame f + 1 with the intro music stopped, also
// in the middle of the flash or of the fade to white.
TEST(RavuCutsceneKeys, c_at_any_frame_starts_the_battle_in_the_next) {
  for (int frame : {1, 495, 880}) {
    SCOPED_TRACE(frame);
    Cutscene c;
    c.run_to(frame - 1);
    const rt::VoiceId intro = c.scene()->music.bgm;
    c.run.press(rt::key::C);  // frame `frame`, then `frame` + 1 with the key up again
    EXPECT_EQ(c.room(), "room_battle");
    EXPECT_FALSE(c.game().audio().is_playing(intro));
    EXPECT_EQ(c.game().count<hw::ravu_vexa>(), 0);
  }
}

// The battle keeps the cutscene's room alive to return to; dying and giving up must not leave it
// kept, or the next visit would resume a finished cutscene.
TEST(RavuCutsceneKeys, giving_up_after_a_death_starts_the_cutscene_anew_next_time) {
  Cutscene c;
  c.run.press(rt::key::C);
  ASSERT_EQ(c.room(), "room_battle");
  const rt::RoomId cutscene = c.game().room_find("room_ravu_vexa");
  EXPECT_TRUE(c.game().room_persistent(cutscene)) << "kept for the battle's return";
  hw::Player_SetHp(c.game(), 0);
  c.run.frames_until([&] { return c.room() == "room_gameover"; }, 100);
  hw::Gameover_Choose(c.game(), 1);  // Give Up
  c.run.frames_until([&] { return c.room() != "room_gameover"; }, 400);
  EXPECT_FALSE(c.game().room_persistent(cutscene));
  c.game().room_goto(cutscene);
  c.run.frames(1);
  ASSERT_NE(c.scene(), nullptr);
  EXPECT_EQ(c.scene()->spr, 2) << "a fresh cutscene";
  EXPECT_EQ(c.scene()->timer[2], 925);
}

}  // namespace
}  // namespace test
