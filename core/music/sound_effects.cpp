/*
 * Looks a sound up by name on each call, then plays or stops it; an unknown name does nothing.
 */
#include "core/music/sound_effects.h"

#include "core/game.h"

namespace hw {

rt::VoiceId play_sound(Game& game, std::string_view sound) {
  rt::SoundId id = game.audio().find_sound(sound);
  return id >= 0 ? game.audio().play(id, rt::kEffectPriority, false) : -1;
}

void stop_sound(Game& game, std::string_view sound) {
  rt::SoundId id = game.audio().find_sound(sound);
  if (id >= 0) game.audio().stop_sound(id);
}

}  // namespace hw
