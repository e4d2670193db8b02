#pragma once
namespace hw {

class Game;

// The settings, save options and credits screens: their classes and rooms.
void register_option_screens(Game& game);

}  // namespace hw
