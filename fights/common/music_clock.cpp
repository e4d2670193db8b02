/*
 * Starts a fight's music and, on each pull, moves it to the expected position only when it has
 * drifted past the tolerance.
 */
#include "fights/common/music_clock.h"

#include <cmath>

#include "core/game.h"

namespace hw {

void MusicClock::start(Game& game, rt::SoundId music) {
  bgm = game.audio().play(music, rt::kMusicPriority, false);
  audio = 0;
}

void MusicClock::pull(Game& game) const {
  rt::Audio& a = game.audio();
  if (bgm < 0 || !a.is_playing(bgm)) return;
  if (std::abs(a.position(bgm) - audio) >= kMusicTolerance) a.set_position(bgm, audio);
}

}  // namespace hw
