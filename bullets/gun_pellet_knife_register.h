#pragma once
// Registers the bullets that show where they strike: crosshair shots, pellets, warning knives.
namespace hw {

class Game;

void register_gun_pellet_knife(Game& game);

}  // namespace hw
