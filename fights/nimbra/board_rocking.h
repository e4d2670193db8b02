#pragma once
// The rocking board of turn 1 and its earlier versions: one step of `rocking` on the board's
// angle, the board's own field `b` holding the way it swings (1 back toward `low`).
#include "fights/nimbra/ping_pong.h"

namespace hw {

class Game;

void rock_board(Game& game, const PingPong& rocking);

}  // namespace hw
