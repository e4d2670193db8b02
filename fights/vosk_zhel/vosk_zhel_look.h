#pragma once
// The fight's red backdrop strip, rising from the bottom edge.
namespace hw {

class Game;
class battle_bg;

// At (0, 480), tint red, the given y scale, pulsing round -1.5 once its timer 2 is armed.
battle_bg* make_red_strip(Game& game, double yscale);

}  // namespace hw
