#pragma once
// Every screen names itself in the window caption each frame: "HarrowickEngine - " and its title
// in the current language.
#include <string_view>

namespace hw {

class Game;

void set_screen_caption(Game& game, std::string_view english, std::string_view chinese);

}  // namespace hw
