// The music slots on the headless back end, with the game's own streams.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/music/bgm.h"
#include "core/music/hint_bgm.h"
#include "runtime/backend/headless.h"

namespace hw {
namespace {

class Bgm : public ::testing::Test {
 protected:
  rt::SoundId stream(const char* file) { return audio.open_stream(std::string(HARROWICK_RUN_DIR) + "/Music/" + file); }
  // Advances the audio in steps of a 60th of a second. Adding 0.5 rounds to the nearest whole
  // step, so 0.5 seconds gives 30 steps and a product just below a whole number does not lose one.
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) audio.update(1.0 / 60);
  }

  // The order of these members matters: audio is bound before parts.backends is moved into the
  // game, and the streams below are opened through audio.
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessAudio& audio = *parts.audio;
  Game game{std::move(parts.backends), hw::Boot::Bare};
  rt::SoundId room = stream("bgm_shop.ogg");
  rt::SoundId battle = stream("bgm_tollan.ogg");
  rt::SoundId effect = audio.find_sound("snd_hurt");
};

TEST_F(Bgm, play_refuses_a_bad_slot_or_a_missing_sound_and_changes_nothing) {
  // Slot 0 is filled first, so that the refused calls have something they could wrongly change.
  ASSERT_TRUE(BGM_Play(game, 0, room));
  rt::VoiceId voice = BGM_GetID(game, 0);
  // Slots run from 0 to 5. Reading slot 6 is allowed and answers -1 or false.
  EXPECT_FALSE(BGM_Play(game, 6, room));
  EXPECT_FALSE(BGM_Play(game, 0, -1));
  EXPECT_FALSE(BGM_Play(game, -1, room));
  EXPECT_EQ(BGM_GetID(game, 0), voice);
  EXPECT_EQ(BGM_GetAudio(game, 0), room);
  EXPECT_TRUE(BGM_IsPlaying(game, 0));
  EXPECT_EQ(BGM_GetID(game, 6), -1);
  EXPECT_FALSE(BGM_IsPlaying(game, 6));
}

TEST_F(Bgm, playing_on_an_idle_slot_stops_nothing_and_on_a_busy_one_stops_every_playing_sound) {
  ASSERT_TRUE(BGM_Play(game, 5, battle));
  rt::VoiceId hurt = audio.play(effect, rt::kEffectPriority, false);
  // Slot 0 is idle, so the battle music in slot 5 and the effect both play on.
  ASSERT_TRUE(BGM_Play(game, 0, room));
  EXPECT_TRUE(BGM_IsPlaying(game, 5));
  EXPECT_TRUE(audio.is_playing(hurt));

  rt::VoiceId paused = audio.play(effect, rt::kEffectPriority, true);
  audio.pause(paused);
  rt::VoiceId first_room = BGM_GetID(game, 0);
  // Slot 0 is busy now, so this play first stops whatever is sounding, in other slots and outside
  // them too. The paused effect is left as it was, and the slot gets a new voice.
  ASSERT_TRUE(BGM_Play(game, 0, room));
  EXPECT_FALSE(BGM_IsPlaying(game, 5));
  EXPECT_FALSE(audio.is_playing(hurt));
  EXPECT_FALSE(audio.is_playing(first_room));
  EXPECT_TRUE(audio.is_paused(paused));
  EXPECT_TRUE(BGM_IsPlaying(game, 0));
  EXPECT_NE(BGM_GetID(game, 0), first_room);
}

TEST_F(Bgm, stopping_a_paused_slot_stops_its_own_sound_and_every_playing_one) {
  ASSERT_TRUE(BGM_Play(game, 0, room));
  ASSERT_TRUE(BGM_Play(game, 5, battle));
  ASSERT_TRUE(BGM_Pause(game, 0));
  EXPECT_TRUE(BGM_IsPaused(game, 0));
  // Slot 0 is paused, so stopping just the playing sounds would miss it: its own voice has to be
  // stopped as well, and slot 5 goes silent with it. The second stop finds nothing left and
  // answers false.
  EXPECT_TRUE(BGM_Stop(game, 0));
  EXPECT_FALSE(BGM_IsPlaying(game, 0));
  EXPECT_FALSE(BGM_IsPlaying(game, 5));
  EXPECT_FALSE(BGM_Stop(game, 0));
  EXPECT_EQ(BGM_GetAudio(game, 0), room);  // the entries stay until the next play
}

TEST_F(Bgm, pause_and_resume_answer_only_when_they_change_something) {
  EXPECT_FALSE(BGM_Pause(game, 0));
  ASSERT_TRUE(BGM_Play(game, 0, room));
  // Resuming a slot that is already playing changes nothing, so the answer is false, just as for
  // pausing twice or pausing an idle slot.
  EXPECT_FALSE(BGM_Resume(game, 0));
  EXPECT_TRUE(BGM_Pause(game, 0));
  EXPECT_FALSE(BGM_Pause(game, 0));
  EXPECT_TRUE(BGM_Resume(game, 0));
  EXPECT_FALSE(BGM_IsPaused(game, 0));
}

struct FadeCase {
  double frame_rate;
  // Half of the 60 frames the fade takes: 30 frames are 0.5 seconds at a rate of 60 and 1 second
  // at 30.
  double seconds_to_halfway;
};

TEST_F(Bgm, a_fade_in_frames_lasts_frames_at_the_set_frame_rate) {
  for (FadeCase c : {FadeCase{60, 0.5}, FadeCase{30, 1.0}}) {
    SCOPED_TRACE(c.frame_rate);
    game.set_frame_rate(c.frame_rate);
    // Playing again brings the gain back to 1. The first case ends at 0.5, and the second needs
    // the full start for its halfway value of (1 + 0.5) / 2 = 0.75.
    ASSERT_TRUE(BGM_Play(game, 0, room));
    ASSERT_TRUE(BGM_SetVolume(game, 0, 0.5, 60));
    seconds(c.seconds_to_halfway);
    EXPECT_NEAR(audio.gain(BGM_GetID(game, 0)), 0.75, 1e-9);
    seconds(c.seconds_to_halfway);
    EXPECT_NEAR(audio.gain(BGM_GetID(game, 0)), 0.5, 1e-9);
  }
  // A negative volume is refused. Without a time the new volume applies at once, and an idle slot
  // has nothing to change.
  EXPECT_FALSE(BGM_SetVolume(game, 0, -1));
  EXPECT_TRUE(BGM_SetVolume(game, 0, 0.2));
  EXPECT_DOUBLE_EQ(audio.gain(BGM_GetID(game, 0)), 0.2);
  EXPECT_FALSE(BGM_SetVolume(game, 1, 0.2));
}

TEST_F(Bgm, pitch_goes_to_the_playing_slot_only) {
  EXPECT_FALSE(BGM_SetPitch(game, 0, 2));
  ASSERT_TRUE(BGM_Play(game, 0, room));
  EXPECT_TRUE(BGM_SetPitch(game, 0, 1.5));
  EXPECT_DOUBLE_EQ(audio.pitch(BGM_GetID(game, 0)), 1.5);
}

TEST_F(Bgm, a_loop_point_wraps_the_stream_and_keeps_what_played_past_the_end) {
  ASSERT_TRUE(BGM_Play(game, 0, room, true, 10, 20));
  rt::VoiceId voice = BGM_GetID(game, 0);
  // The loop goes from 20 back to 10. At 20.03 the sound is 0.03 past the end, so the step puts it
  // at 10.03; going to exactly 10 would lose that time.
  audio.set_position(voice, 20.03);
  BGM_Step(game);
  EXPECT_NEAR(audio.position(voice), 10.03, 1e-9);

  audio.set_position(voice, 19.99);
  // 19.99 plus one frame is about 20.0067, which has to come out as about 10.0067.
  seconds(1.0 / 60);  // one frame crosses the end
  BGM_Step(game);
  EXPECT_NEAR(audio.position(voice), 10 + (19.99 + 1.0 / 60 - 20), 1e-9);

  // Only one point set, or an end not after the start: no loop.
  for (auto [start, end] : {std::pair{-1.0, 20.0}, std::pair{10.0, -1.0}, std::pair{20.0, 10.0}}) {
    // -1 stands for a point that is not set. In all three pairs the position must stay at 20.5.
    ASSERT_TRUE(BGM_Play(game, 1, room, true, start, end));
    audio.set_position(BGM_GetID(game, 1), 20.5);
    BGM_Step(game);
    EXPECT_DOUBLE_EQ(audio.position(BGM_GetID(game, 1)), 20.5);
  }
}

class HintBgm : public Bgm {
 protected:
  hint_bgm& place(double slot, double sound, double pitch) {
    auto* hint = game.create<hint_bgm>();
    hint->set_field("bgm_slot", slot);
    hint->set_field("bgm", sound);
    hint->set_field("pitch", pitch);
    return *hint;
  }
  // The game is started here because these tests rely on instances running in game.step().
  void SetUp() override { game.start(); }
};

TEST_F(HintBgm, starts_the_room_music_a_frame_after_it_is_placed) {
  place(0, room, 0.8);
  game.step();
  EXPECT_EQ(BGM_GetAudio(game, 0), room);
  EXPECT_DOUBLE_EQ(audio.pitch(BGM_GetID(game, 0)), 0.8);
}

TEST_F(HintBgm, leaves_the_same_music_running_without_a_restart_or_a_new_pitch) {
  ASSERT_TRUE(BGM_Play(game, 0, room));
  ASSERT_TRUE(BGM_Pause(game, 0));
  rt::VoiceId voice = BGM_GetID(game, 0);
  // The sound is already in slot 0, so this hint does nothing: the voice is the same, it stays
  // paused and the pitch of 2 is not applied. The hint after it names no sound and leaves slot 3
  // empty.
  place(0, room, 2);
  place(3, -1, 1);
  game.step();
  EXPECT_EQ(BGM_GetID(game, 0), voice);
  EXPECT_TRUE(BGM_IsPaused(game, 0));
  EXPECT_DOUBLE_EQ(audio.pitch(voice), 1);
  EXPECT_EQ(BGM_GetID(game, 3), -1);

  // A different sound does replace the music, even though the slot is paused.
  place(0, battle, 1);
  game.step();
  EXPECT_EQ(BGM_GetAudio(game, 0), battle);
}

}  // namespace
}  // namespace hw
