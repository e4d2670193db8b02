#pragma once
// Sound effects by asset name: played once at effect priority, without a loop.
#include <string_view>

namespace hw {

class Game;

void play_sound(Game& game, std::string_view sound);
void stop_sound(Game& game, std::string_view sound);

}  // namespace hw
