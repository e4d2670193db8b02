// The blaster's glide, mouth and recession, its beam's placement, pulse, hurt gate and shake, and
// the sounds of its maker.
#include <cmath>

#include "blaster_rig.h"

namespace test {
namespace {

using Blaster = BlasterGame;

// Maps 0 to 0 and 1 to 1, fast at first and slow at the end. At t = 0.3 it gives 1 - 0.7^4 =
// 0.7599, so x in frame 3 below is 100 + 200 * 0.7599 = 251.98.
double quart_out(double t) { return 1 - std::pow(t - 1, 4); }

TEST_F(Blaster, glides_on_a_quartic_ease_then_opens_its_mouth_and_alternates_while_firing) {
  struct Row {
    int time;
    double x, y, angle, frame;
  };
  const double f3 = quart_out(0.3);
  // Glide 10 frames from (100, 100) to (300, 200) turning 0 -> 90; pause 4, so T0 = 14.
  const Row rows[] = {
      {1, 100 + 200 * quart_out(0.1), 100 + 100 * quart_out(0.1), 90 * quart_out(0.1), 0},
      {3, 100 + 200 * f3, 100 + 100 * f3, 90 * f3, 0},
      {10, 300, 200, 90, 0},
      {13, 300, 200, 90, 0},
      {14, 300, 200, 90, 1},
      {17, 300, 200, 90, 2},
      {19, 300 - 0.65, 200, 90, 3},
      {22, 300 - 0.65 - 1.3 - 1.95 - 2.6, 200, 90, 4},
      {25, 0, 0, 90, 5},
      {28, 0, 0, 90, 4},
  };
  auto* b = blaster(100, 100, 300, 200, 0, 90, 10, 4);
  int time = 0;
  for (const Row& row : rows) {
    // Row times count from the blaster's creation, so each pass runs just the difference to the
    // row before. Firing comes at T0 + 5 = 19, when the recession starts at 0.65 px a frame and
    // gains 0.65 each frame: by frame 22 it has moved 6.5 px, to x = 293.5.
    frames(row.time - time);
    time = row.time;
    SCOPED_TRACE(row.time);
    EXPECT_EQ(b->time, row.time);
    // An x of 0 marks a row that checks just the angle and the mouth frame, not the position.
    if (row.x != 0) {
      EXPECT_NEAR(b->x, row.x, 1e-9);
      EXPECT_NEAR(b->y, row.y, 1e-9);
    }
    EXPECT_NEAR(b->image_angle, row.angle, 1e-9);
    EXPECT_EQ(b->image_index, row.frame);
  }
}

TEST_F(Blaster, with_no_glide_it_stays_at_its_start_and_fires_after_the_pause) {
  // With a move time of 0, neither the target (500, 500) nor the ideal rotation 0 is ever applied.
  // The pause of 2 puts the shot in frame 7, so six frames pass without a beam.
  auto* b = hw::Battle_MakeBlaster(*game, 320, 60, 500, 500, 30, 0, 2, 1, 2, 20, 0, 0);
  frames(6);
  EXPECT_EQ(b->x, 320);
  EXPECT_EQ(b->y, 60);
  EXPECT_EQ(b->image_angle, 30) << "the start angle stays";
  EXPECT_EQ(count("battle_bullet_beam"), 0);
  frames(1);
  EXPECT_EQ(count("battle_bullet_beam"), 1) << "fired at pause + 5";
}

// Idealrot 0 fires down and recedes up; 90 fires right and recedes left. The beam stands 15 px
// behind where the blaster stood before it moved, and lengthens by each frame's speed / 16.
TEST_F(Blaster, beam_follows_15_px_behind_and_lengthens_while_the_blaster_recedes) {
  struct Row {
    double idealrot, back_x, back_y;  // unit vector from the blaster to its back
  };
  for (const Row& row : {Row{0, 0, -1}, Row{90, -1, 0}}) {
    SCOPED_TRACE(row.idealrot);
    // Start and target coincide, and with no glide and no pause the shot falls in frame 5.
    auto* b = blaster(320, 150, 320, 150, row.idealrot, row.idealrot, 0, 0);
    frames(5);
    ASSERT_NE(beam(), nullptr);
    EXPECT_EQ(beam()->image_angle, row.idealrot) << "the body runs along angle - 90";
    double length = 100, speed = 0;
    for (int k = 0; k < 6; ++k) {
      speed += 0.65;
      // The first pass checks the firing frame itself, so it runs no new frame. Speed and length
      // are 0.65 and 100.040625 there, then 1.3 and 100.121875 one frame later.
      if (k > 0) frames(1);
      length += speed / 16;
      // The blaster has already moved when the test reads it, so taking its speed off again gives
      // the position the beam was placed from.
      const double before_x = b->x - b->hspeed(), before_y = b->y - b->vspeed();
      EXPECT_NEAR(b->speed(), speed, 1e-9);
      EXPECT_NEAR(b->hspeed(), speed * row.back_x, 1e-9) << "recedes backwards";
      EXPECT_NEAR(b->vspeed(), speed * row.back_y, 1e-9);
      EXPECT_NEAR(beam()->x, before_x + 15 * row.back_x, 1e-9);
      EXPECT_NEAR(beam()->y, before_y + 15 * row.back_y, 1e-9);
      EXPECT_NEAR(beam()->image_yscale, length, 1e-9);
    }
    // beam() returns the first beam in the game, so this one has to go before the next row fires
    // its own.
    game->destroy(*beam());
    game->destroy(*b);
  }
}

TEST_F(Blaster, beam_hurts_from_its_first_frame_until_its_fading_alpha_falls_below_0_6) {
  blaster(320, 100, 320, 100, 0, 0, 0, 0);
  frames(4);
  const double full = hp();
  frames(1);
  ASSERT_NE(beam(), nullptr);
  // The loss in the firing frame serves as the unit for the rest of the test. It stays comparable
  // because the rig leaves the player no invincibility frames.
  const double damage = full - hp();
  EXPECT_GT(damage, 0) << "the first frame hurts";
  bool stopped = false, visible_after_stop = false;
  for (int i = 0; i < 60 && beam(); ++i) {
    const double before = hp();
    frames(1);
    // The frame just run may have removed the beam, and the alpha checks below would then
    // dereference null.
    if (!beam()) break;
    const double lost = before - hp();
    EXPECT_TRUE(lost == 0 || lost == damage) << "once per frame at most";
    if (lost == 0) stopped = true;
    EXPECT_FALSE(stopped && lost > 0) << "never hurts again after its alpha fell below 0.6";
    if (stopped) {
      EXPECT_LT(beam()->image_alpha, 0.6);
      // Seeing the beam still visible after the hurting stops shows that the alpha gate ended the
      // damage, not the removal.
      visible_after_stop |= beam()->image_alpha > 0;
    }
  }
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(visible_after_stop);
  EXPECT_EQ(beam(), nullptr) << "removed at alpha 0";
}

TEST_F(Blaster, leaving_the_room_removes_it_10_frames_later_and_its_beam_lives_on) {
  auto* b = blaster(320, 20, 320, 20, 0, 0, 0, 0);
  // The id is taken now because b dangles once the instance is removed, while a lookup by id then
  // gives null.
  const rt::InstanceId id = b->id();
  // Firing down makes the blaster recede upwards from y = 20 and out of the room. A count above 0
  // also shows that it began inside.
  int outside = frames_until([&] { return rt::is_outside_room(*b); }, 120);
  EXPECT_GT(outside, 0);
  frames(10);
  EXPECT_NE(game->find(id), nullptr);
  frames(1);
  EXPECT_EQ(game->find(id), nullptr);
  EXPECT_NE(beam(), nullptr);
}

// Arguments 16 and 17: the charge sound now, and the firing sounds by `ad`.
TEST_F(Blaster, charge_and_firing_sounds_follow_arguments_16_and_17) {
  struct Row {
    double charge, ad;
    int charges, release, release2, shoot;
  };
  const Row rows[] = {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 1}, {1, 200, 1, 0, 1, 1}, {0, 5, 0, 1, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ad);
    // The record is emptied so that the counts belong to this row alone. The charge sound is
    // played while the blaster is being made, so the clearing has to come first.
    parts.audio->played.clear();
    blaster(320, 100, 320, 100, 0, 0, 0, 0, row.charge, row.ad);
    frames(5);
    EXPECT_EQ(played("snd_zq_charge"), row.charges);
    // An `ad` of 1 or 5 picks the first release sound and 200 the second, both with the shot
    // sound, while 0 fires silently.
    EXPECT_EQ(played("snd_zq_release"), row.release);
    EXPECT_EQ(played("snd_zq_release2"), row.release2);
    EXPECT_EQ(played("snd_science_zq_shoot"), row.shoot);
    frames(60);
  }
}

TEST_F(Blaster, two_in_one_frame_restart_each_sound_so_one_voice_of_each_plays) {
  auto& audio = game->audio();
  blaster(200, 100, 200, 100, 0, 0, 0, 0);
  blaster(400, 100, 400, 100, 0, 0, 0, 0);
  // No frame has run yet, so both charge sounds came straight from the maker.
  EXPECT_EQ(played("snd_zq_charge"), 2);
  frames(5);
  EXPECT_EQ(played("snd_zq_release"), 2);
  EXPECT_EQ(count("battle_bullet_beam"), 2);
  EXPECT_TRUE(audio.is_sound_playing(audio.find_sound("snd_zq_release")));
  EXPECT_TRUE(audio.is_sound_playing(audio.find_sound("snd_zq_charge")));
}

TEST_F(Blaster, beam_shakes_the_camera_one_frame_after_it_fires_unless_shake_is_off) {
  for (bool shake : {true, false}) {
    SCOPED_TRACE(shake);
    // Clears the shake left by the pass before, which would otherwise spoil the check for 0 in the
    // firing frame.
    hw::Camera_Reset(*game);
    blaster(320, 100, 320, 100, 0, 0, 0, 0, 1, 1, shake);
    frames(5);
    EXPECT_EQ(shake_x(), 0);
    frames(1);
    // Comparing with the flag covers both passes: some shake when it is on, none when it is off.
    EXPECT_EQ(shake_x() > 0, shake);
    frames(60);
  }
}

}  // namespace
}  // namespace test
