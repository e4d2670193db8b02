// The OpenAL back end rendered through the loopback device.
#include "loopback.h"
#include "runtime/backend/headless_audio.h"

namespace test {
namespace {

// Effects and streams take different paths through the back end; both must behave alike.
struct Kind {
  const char* name;
  // Decides in open() whether the file goes through open_stream() or add_sound().
  bool streamed;
};
constexpr Kind kKinds[] = {{"effect", false}, {"stream", true}};
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// Runs every TEST_P below once for each entry of kKinds, so effects and streams have to meet the
// same expectations.
class LoopbackKinds : public Loopback, public ::testing::WithParamInterface<Kind> {
 protected:
  rt::SoundId open(const std::string& path) {
    return GetParam().streamed ? audio->open_stream(path) : audio->add_sound("snd_test", path);
  }
};

TEST_P(LoopbackKinds, pitch_two_plays_an_octave_up) {
  rt::SoundId tone = open(write_tone("tone.ogg", 441, 2));
  rt::VoiceId voice = audio->play(tone, rt::kEffectPriority, true);
  // Whole crossings counted over half a second resolve steps of 2 Hz, well inside the 2% allowed
  // here, which is 8.82 Hz.
  EXPECT_NEAR(frequency(render(0.5)), 441, 441 * 0.02);
  audio->set_pitch(voice, 2);
  EXPECT_NEAR(frequency(render(0.5)), 882, 882 * 0.02);
}

TEST_P(LoopbackKinds, position_is_exact_after_a_set_and_advances_with_the_samples) {
  rt::SoundId tone = open(write_tone("tone.ogg", 441, 3));
  rt::VoiceId voice = audio->play(tone, rt::kEffectPriority, false);
  render(0.2);
  EXPECT_NEAR(audio->position(voice), 0.2, 0.002);
  audio->set_position(voice, 1.25);
  EXPECT_DOUBLE_EQ(audio->position(voice), 1.25);
  render(0.3);
  EXPECT_NEAR(audio->position(voice), 1.55, 0.002);
  audio->set_pitch(voice, 2);
  // At pitch 2 these 0.2 s cover 0.4 s of track, from 1.55 to 1.95. The tolerance doubles along
  // with the pitch.
  render(0.2);
  EXPECT_NEAR(audio->position(voice), 1.95, 0.004);
}

TEST_P(LoopbackKinds, a_looping_sound_wraps_without_a_gap_and_one_without_loop_ends) {
  rt::SoundId tone = open(write_tone("tone.ogg", 441, 1));
  rt::VoiceId looping = audio->play(tone, rt::kEffectPriority, true);
  audio->set_position(looping, 0.9);
  // Starting at 0.9, the 0.3 s run past the end of the one-second track and come out at 0.2 of the
  // next round.
  std::vector<float> wrapped = render(0.3);
  EXPECT_TRUE(audio->is_playing(looping));
  EXPECT_NEAR(audio->position(looping), 0.2, 0.002);
  // The windows are 441 samples long, 10 ms or a little over four cycles of the tone. A short gap
  // at the wrap would empty one of them, while an rms over the whole buffer would average it away.
  for (std::size_t from = 0; from + kRate / 100 <= wrapped.size(); from += kRate / 100)
    EXPECT_GT(rms(wrapped, from, from + kRate / 100), 0.1) << "silent window at sample " << from;

  // The looping voice has to be silenced first, or it would still sound in the buffer that must
  // fall quiet below.
  audio->stop(looping);
  rt::VoiceId once = audio->play(tone, rt::kEffectPriority, false);
  audio->set_position(once, 0.9);
  std::vector<float> ended = render(0.3);
  EXPECT_FALSE(audio->is_playing(once));
  // The track runs out 0.1 s into this buffer. Measuring from 0.2 s leaves a margin of another 0.1
  // s for the output to die down.
  EXPECT_LT(rms(ended, kRate / 5), 1e-4);
}

TEST_P(LoopbackKinds, stop_all_leaves_a_paused_sound_paused) {
  rt::SoundId tone = open(write_tone("tone.ogg", 441, 2));
  rt::VoiceId paused = audio->play(tone, rt::kMusicPriority, true);
  rt::VoiceId playing = audio->play(tone, rt::kEffectPriority, true);
  render(0.1);
  audio->pause(paused);
  double held_at = audio->position(paused);
  audio->stop_all();
  EXPECT_FALSE(audio->is_playing(playing));
  EXPECT_TRUE(audio->is_paused(paused));
  // The first 20 ms (882 samples) are left out, so a short tail of the stopped voice does not
  // count as sound.
  EXPECT_LT(rms(render(0.1), kRate / 50), 1e-4);
  EXPECT_DOUBLE_EQ(audio->position(paused), held_at);
  audio->resume(paused);
  EXPECT_GT(rms(render(0.1), kRate / 50), 0.1);
}

TEST_P(LoopbackKinds, a_seek_while_paused_holds_until_resumed_and_plays_on_from_there) {
  rt::SoundId tone = open(write_tone("tone.ogg", 441, 2));
  rt::VoiceId voice = audio->play(tone, rt::kMusicPriority, false);
  render(0.1);
  audio->pause(voice);
  // The new place must be readable at once and must not start the voice: the next render stays
  // silent and leaves the position at exactly 1.
  audio->set_position(voice, 1);
  EXPECT_LT(rms(render(0.1)), 1e-4);
  EXPECT_DOUBLE_EQ(audio->position(voice), 1);
  audio->resume(voice);
  EXPECT_GT(rms(render(0.1), kRate / 50), 0.1);
  EXPECT_NEAR(audio->position(voice), 1.1, 0.002);
}

// The generator names the instances after the kind, so a failure reads as "effect" or "stream"
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Kinds, LoopbackKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Loopback, a_fade_reaches_its_target_in_the_given_time) {
  rt::SoundId tone = audio->open_stream(write_tone("tone.ogg", 441, 3));
  rt::VoiceId voice = audio->play(tone, rt::kMusicPriority, true);
  // The level before the fade is the yardstick for the ratios below, so the test does not depend
  // on the absolute output level. The first 50 ms are skipped to keep the onset out of it.
  double full = rms(render(0.2), kRate / 20);
  audio->set_gain(voice, 0, 500);
  std::vector<float> fading = render(0.7);
  const std::size_t window = kRate / 50;
  // A 20 ms window centred on 0.25 s, samples 10584 to 11466, the midpoint of the 500 ms fade. The
  // gain changes a little within the window and moves in steps, hence the tolerance of 0.06.
  double at_half = rms(fading, kRate / 4 - window / 2, kRate / 4 + window / 2);
  EXPECT_NEAR(at_half / full, 0.5, 0.06);
  EXPECT_LT(rms(fading, kRate / 2 + kRate / 50), full * 0.01);
  EXPECT_DOUBLE_EQ(audio->gain(voice), 0);
  // Fading to 0 does not stop the voice; it plays on unheard until something stops it.
  EXPECT_TRUE(audio->is_playing(voice));
}

TEST_F(Loopback, master_gain_scales_the_output) {
  rt::SoundId tone = audio->open_stream(write_tone("tone.ogg", 441, 3));
  audio->play(tone, rt::kMusicPriority, true);
  double full = rms(render(0.3), kRate / 10);
  audio->set_master_gain(0.5);
  // Skipping the first 0.1 s keeps the change from the old gain to the new one out of the
  // measurement.
  double half = rms(render(0.3), kRate / 10);
  EXPECT_NEAR(half / full, 0.5, 0.01);
}

TEST_F(Loopback, a_gain_given_to_a_stream_stays_for_its_later_plays) {
  rt::SoundId tone = audio->open_stream(write_tone("tone.ogg", 441, 3));
  rt::VoiceId first = audio->play(tone, rt::kMusicPriority, true);
  double full = rms(render(0.3), kRate / 10);
  audio->set_sound_gain(tone, 0.25);
  EXPECT_NEAR(rms(render(0.3), kRate / 10) / full, 0.25, 0.01);
  audio->stop(first);
  // This is a new voice that was never given a gain, so a quarter of the full level can only come
  // from the sound.
  audio->play(tone, rt::kMusicPriority, true);
  EXPECT_NEAR(rms(render(0.3), kRate / 10) / full, 0.25, 0.01);
}

TEST_F(Loopback, missing_and_damaged_files_are_reported_not_crashed_on) {
  EXPECT_EQ(audio->open_stream("Music/nowhere.ogg"), -1);
  EXPECT_EQ(audio->open_stream(write_garbage("garbage.ogg")), -1);
  // Registering an effect succeeds without its file, and the failure shows only when it is played.
  // open_stream() refuses a bad file right away. The headless mixer differs: there a missing asset
  // plays as a silent second.
  rt::SoundId missing = audio->add_sound("snd_missing", "Sound/nowhere.ogg");
  EXPECT_TRUE(audio->sound_exists(missing));
  EXPECT_EQ(audio->play(missing, rt::kEffectPriority, false), -1);
  EXPECT_LT(rms(render(0.05)), 1e-6);
}

// A loopback device whose clock reads `now`, which the test moves.
std::unique_ptr<rt::OpenALAudio> clocked_loopback(const double& now) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  // The clock holds a reference to the caller's variable, so that variable must outlive the
  // device. The tests declare `now` before `audio`, which destroys them in the right order.
  return rt::make_openal_loopback_audio(kRate, [&now] { return now; });
}

// In real time the source offset moves in mixer-update steps; between them the clock carries
// the position on. A clock that the test moves stands in for real time here.
TEST(OpenALPosition, between_mixer_updates_the_clock_carries_the_position_on) {
  ScratchDir scratch;
  double now = 0;
  std::unique_ptr<rt::OpenALAudio> audio = clocked_loopback(now);
  ASSERT_NE(audio, nullptr);
  rt::VoiceId voice = audio->play(audio->open_stream(write_tone("tone.ogg", 441, 3)), rt::kMusicPriority, true);
  audio->set_pitch(voice, 1.5);
  audio->set_position(voice, 1);
  // No audio is rendered here, so only the clock can move the position: 0.004 s at pitch 1.5 is
  // 0.006 s of track.
  now += 0.004;
  EXPECT_NEAR(audio->position(voice), 1.006, 1e-9);
  now += 0.004;
  EXPECT_NEAR(audio->position(voice), 1.012, 1e-9);
  std::vector<float> block(2 * 441);
  audio->render(block.data(), 441);  // the mixer catches up: 10 ms at pitch 1.5
  EXPECT_NEAR(audio->position(voice), 1.015, 1e-4);
  now += 10;  // a stalled mixer never lets the guess run far ahead
  EXPECT_LT(audio->position(voice), 1.015 + 0.08);
}

// Read once a frame, the first reading after a mixer step comes late into the step; the
// estimate carried on from before must not fall back to the step's start.
TEST(OpenALPosition, a_reading_late_in_a_mixer_step_keeps_the_carried_estimate) {
  ScratchDir scratch;
  double now = 0;
  std::unique_ptr<rt::OpenALAudio> audio = clocked_loopback(now);
  ASSERT_NE(audio, nullptr);
  rt::VoiceId voice = audio->play(audio->open_stream(write_tone("tone.ogg", 441, 3)), rt::kMusicPriority, true);
  audio->set_position(voice, 1);
  std::vector<float> block(2 * 441);
  for (int step = 1; step <= 5; ++step) {
    // In step 2 the mixer has rendered 20 ms when the clock reads 0.028 at the query. The position
    // must then be 1.028, not the 1.020 at which the mixer's step began.
    now = step * 0.010;
    audio->render(block.data(), 441);  // the mixer's step at each 10 ms
    now += 0.008;                      // the game reads 8 ms later
    EXPECT_NEAR(audio->position(voice), 1 + now, 1e-9);
  }
}

TEST(OpenALDevice, with_the_null_driver_the_game_gets_a_working_back_end) {
  ScratchDir scratch;
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  std::unique_ptr<rt::Audio> audio = rt::make_openal_audio();
  rt::SoundId tone = audio->open_stream(write_tone("tone.ogg", 441, 1));
  rt::VoiceId voice = audio->play(tone, rt::kMusicPriority, true);
  audio->update(1.0 / 60);
  EXPECT_TRUE(audio->is_playing(voice));
  audio->set_position(voice, 0.5);
  // This device mixes on its own clock, not on request, so some real time may pass between the set
  // and the reading; the tolerance makes room for it.
  EXPECT_NEAR(audio->position(voice), 0.5, 0.06);
}

// The library reads its driver list once per process, so this runs in a fresh one.
TEST(OpenALDevice, with_no_device_the_game_runs_silently_on_the_headless_mixer) {
  // The threadsafe style starts the test program again for the child instead of only forking, so
  // the driver list is read there for the first time, after the child has set the variable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child answers through its exit code: 0 only if the back end is the headless mixer and
  // update(0.5) moved the voice to exactly 0.5. Its error output must also contain "no sound
  // device".
  EXPECT_EXIT(
      {
        ::setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
        std::unique_ptr<rt::Audio> audio = rt::make_openal_audio();
        ScratchDir scratch;
        rt::SoundId tone = audio->open_stream(write_tone("tone.ogg", 441, 1));
        rt::VoiceId voice = audio->play(tone, rt::kMusicPriority, false);
        audio->update(0.5);
        bool silent = dynamic_cast<rt::HeadlessAudio*>(audio.get()) != nullptr;
        std::exit(silent && audio->position(voice) == 0.5 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace test
