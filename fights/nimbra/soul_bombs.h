#pragma once
// A line bomb round the soul: `distance` px from it in a random direction r, its lines turned
// by r, so that one of them always runs through the soul's place.
#include "fights/nimbra/nimbra_conventions.h"

namespace hw {

class Game;

// r is drawn in [0, 360) before the bomb is made; the bomb's own angle is replaced by it.
battle_bullet_line_bomb* bomb_round_soul(Game& game, double distance, nimbra::LineBomb bomb);

}  // namespace hw
