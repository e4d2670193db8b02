#pragma once
// The retired turns' pellets in the fight's second and third pictures: the fight's pellet with
// another sprite and, for the large ones, a scale and the board's depth.
#include "fights/nimbra/nimbra_conventions.h"

namespace hw {

enum class PelletLook { second, third };

struct PelletSize {
  double scale = 1;
  bool in_board = false;  // drawn into the board at -500
};

battle_bullet_friendlypellet* retired_pellet(Game& game, PelletLook look, double x, double y, double target_x,
                                             double target_y, const nimbra::Pellet& pellet, PelletSize size = {});

}  // namespace hw
