// The music clock pulls a playing track to `audio` once it is 0.01 s off, never for less, and
// leaves a stopped one alone.
#include <gtest/gtest.h>

#include "fights/common/music_clock.h"
#include "support/fight_harness.h"

namespace test {
namespace {

TEST(MusicClock, a_playing_track_follows_the_frames_from_a_drift_of_a_hundredth) {
  FightRun run;
  run.boot();
  hw::Game& g = run.game();
  rt::Audio& audio = g.audio();
  hw::MusicClock clock;
  clock.start(g, g.global.music_streams[0]);
  ASSERT_TRUE(audio.is_playing(clock.bgm));
  EXPECT_EQ(clock.audio, 0);
  for (int i = 0; i < 60; ++i) clock.advance();
  EXPECT_NEAR(clock.audio, 1, 1e-9);

  struct Row {
    double drift;
    bool pulled;
  };
  for (Row r : {Row{0.011, true}, Row{-0.011, true}, Row{0.009, false}, Row{-0.009, false}}) {
    audio.set_position(clock.bgm, clock.audio + r.drift);
    clock.pull(g);
    EXPECT_NEAR(audio.position(clock.bgm), r.pulled ? clock.audio : clock.audio + r.drift, 1e-9) << r.drift;
  }

  clock.follow_frames(600);
  EXPECT_EQ(clock.audio, 10);
  audio.stop(clock.bgm);
  clock.pull(g);
  EXPECT_FALSE(audio.is_playing(clock.bgm)) << "a stopped track is left stopped";
}

}  // namespace
}  // namespace test
