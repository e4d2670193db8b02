// The mixer's bookkeeping on the silent device: what every back end shares.
#include <gtest/gtest.h>

#include <vector>

#include "loopback.h"
#include "runtime/backend/headless_audio.h"

namespace test {
namespace {

// Checks the bookkeeping of the silent mixer: positions, gains, pauses and the sharing of voices.
// Time passes only through frames(), which feeds update() 1/60 s at a time, so 60 frames are one
// second of track at pitch 1. The fixture is built anew for each test, and its members depend on
// their order: the scratch folder must exist before the tone is written, and the mixer before it
// opens that tone as a one-second stream.
class Headless : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) audio.update(1.0 / 60);
  }
  ScratchDir scratch;
  rt::HeadlessAudio audio;
  rt::SoundId stream = audio.open_stream(write_tone("tone.ogg", 441, 1));
};

TEST_F(Headless, positions_follow_the_frame_clock_at_the_voice_pitch) {
  EXPECT_DOUBLE_EQ(audio.sound_length(stream), 1);
  rt::VoiceId looping = audio.play(stream, rt::kMusicPriority, true);
  rt::VoiceId once = audio.play(stream, rt::kMusicPriority, false);
  audio.set_pitch(looping, 2);
  frames(36);
  EXPECT_NEAR(audio.position(looping), 0.2, 1e-9);  // 1.2 s of track wrapped
  EXPECT_NEAR(audio.position(once), 0.6, 1e-9);
  audio.set_position(once, 0.25);
  EXPECT_DOUBLE_EQ(audio.position(once), 0.25);
  // 45 frames add 0.75 s to the 0.25 s just set, which brings the unlooped voice to the end of its
  // one-second track.
  frames(45);
  EXPECT_TRUE(audio.is_playing(looping));
  EXPECT_FALSE(audio.is_playing(once));
}

TEST_F(Headless, a_paused_voice_counts_as_playing_and_keeps_its_place) {
  rt::VoiceId voice = audio.play(stream, rt::kMusicPriority, false);
  frames(6);
  audio.pause(voice);
  // Two seconds pass, twice the track's length, so a voice that still moved would have ended by
  // now.
  frames(120);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_TRUE(audio.is_paused(voice));
  EXPECT_NEAR(audio.position(voice), 0.1, 1e-9);
  audio.stop_all();
  EXPECT_TRUE(audio.is_paused(voice));
  audio.stop_sound(stream);  // stopping the sound itself reaches paused voices too
  EXPECT_FALSE(audio.is_playing(voice));
}

TEST_F(Headless, pause_all_and_resume_all_reach_every_voice) {
  rt::VoiceId a = audio.play(stream, rt::kMusicPriority, true);
  rt::VoiceId b = audio.play(stream, rt::kEffectPriority, true);
  // Pausing this one beforehand keeps it out of the answer of pause_all(), yet resume_all() wakes
  // it as well.
  audio.pause(a);
  EXPECT_EQ(audio.pause_all(), std::vector<rt::VoiceId>{b}) << "it answers the voices it paused itself";
  EXPECT_TRUE(audio.is_paused(a) && audio.is_paused(b));
  frames(6);
  audio.resume_all();
  EXPECT_FALSE(audio.is_paused(a) || audio.is_paused(b));
  EXPECT_DOUBLE_EQ(audio.position(b), 0);
}

TEST_F(Headless, sound_gain_is_inherited_by_later_plays_and_a_voice_gain_is_its_own) {
  rt::VoiceId first = audio.play(stream, rt::kMusicPriority, true);
  audio.set_sound_gain(stream, 0.5, 1000);
  // Half of the 1000 ms fade from 1 to 0.5 has passed, hence 0.75.
  frames(30);
  EXPECT_NEAR(audio.gain(first), 0.75, 1e-9);
  rt::VoiceId second = audio.play(stream, rt::kMusicPriority, true);
  EXPECT_NEAR(audio.gain(second), 0.75, 1e-9);  // joins the fade where it stands
  frames(30);
  EXPECT_NEAR(audio.gain(second), 0.5, 1e-9);
  audio.set_gain(second, 0.1);
  EXPECT_DOUBLE_EQ(audio.sound_gain(stream), 0.5);
  // A new play starts from the sound's 0.5, not from the 0.1 given to the second voice alone.
  EXPECT_DOUBLE_EQ(audio.gain(audio.play(stream, rt::kMusicPriority, true)), 0.5);
}

TEST_F(Headless, when_voices_run_out_the_lower_priority_yields) {
  rt::SoundId effect = audio.add_sound("snd_blip", "Sound/absent.ogg");
  std::vector<rt::VoiceId> effects;
  for (int i = 0; i < rt::SilentDevice::kVoices; ++i) effects.push_back(audio.play(effect, rt::kEffectPriority, true));
  rt::VoiceId music = audio.play(stream, rt::kMusicPriority, true);
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_FALSE(audio.is_playing(effects.front()));  // the oldest effect made room
  EXPECT_TRUE(audio.is_playing(effects[1]));
  EXPECT_NE(audio.play(effect, rt::kEffectPriority, false), -1);  // an equal one yields
  // One voice is music already, so kVoices - 1 more plays push out the remaining effects; the next
  // effect then finds only higher priorities and gets -1.
  for (int i = 1; i < rt::SilentDevice::kVoices; ++i) audio.play(stream, rt::kMusicPriority, true);
  EXPECT_EQ(audio.play(effect, rt::kEffectPriority, false), -1);
  EXPECT_TRUE(audio.is_playing(music));
}

TEST_F(Headless, ids_that_name_nothing_are_refused_quietly) {
  rt::VoiceId voice = audio.play(stream, rt::kMusicPriority, true);
  // Releasing the stream ends its voices and retires its id, so a later play answers -1.
  audio.release_stream(stream);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_FALSE(audio.sound_exists(stream));
  EXPECT_EQ(audio.play(stream, rt::kMusicPriority, true), -1);
  EXPECT_EQ(audio.play(-1, rt::kMusicPriority, true), -1);
  EXPECT_FALSE(audio.is_playing(stream));  // a sound id is no voice id
  audio.set_gain(-1, 1);
  audio.set_position(12345, 3);
  EXPECT_EQ(audio.position(12345), 0);
}

TEST_F(Headless, an_asset_without_its_file_still_plays_for_a_silent_second) {
  rt::SoundId hurt = audio.add_sound("snd_hurt", "Sound/absent.ogg");
  EXPECT_EQ(audio.find_sound("snd_hurt"), hurt);
  rt::VoiceId voice = audio.play(hurt, rt::kEffectPriority, false);
  EXPECT_TRUE(audio.is_sound_playing(hurt));
  // One frame more than the silent second, so rounding in the summed 1/60 steps cannot leave the
  // voice just short of its end.
  frames(61);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_EQ(audio.played, std::vector<std::string>{"snd_hurt"});
}

}  // namespace
}  // namespace test
