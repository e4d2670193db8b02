#pragma once
// Sound effects by asset name: played once at effect priority, without a loop.
#include <string_view>

#include "runtime/audio.h"

namespace hw {

class Game;

// The voice that plays it, -1 when the sound is unknown or could not play.
rt::VoiceId play_sound(Game& game, std::string_view sound);
void stop_sound(Game& game, std::string_view sound);

}  // namespace hw
