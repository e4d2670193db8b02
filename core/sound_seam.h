#pragma once
// Where the core's modules start and stop sound effects by asset name. It does nothing until
// the audio module is wired in here.
#include <string_view>

namespace hw {

class Game;

void play_sound(Game& game, std::string_view sound);
void stop_sound(Game& game, std::string_view sound);

}  // namespace hw
