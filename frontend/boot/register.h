#pragma once
namespace hw {

class Game;

// The controller-choice, logo, warning and restarting screens: their classes and rooms.
void register_boot(Game& game);

}  // namespace hw
