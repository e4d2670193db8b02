#pragma once
// The music clock of the music-locked fights: the frames are the master and the music follows.
// The fight plays its music once (not looped) through start(), keeps `audio`, the position in
// seconds where the music must be now, and calls pull() in every begin step after updating
// `audio` (advance() for a running sum, or follow_frames(timer) for a turn's frame count). A
// playing track 0.01 s or more off is set to `audio`; a stopped one is left alone.
#include "runtime/audio.h"

namespace hw {

class Game;

inline constexpr double kMusicTolerance = 0.01;

struct MusicClock {
  rt::VoiceId bgm = -4;  // the music voice, -4 none
  double audio = 0;

  // Plays the stream once from its start; `audio` back to 0.
  void start(Game& game, rt::SoundId music);
  void advance() { audio += 1.0 / 60; }
  void follow_frames(double timer) { audio = timer / 60; }
  void pull(Game& game) const;
};

}  // namespace hw
