#pragma once
// The later half of the Nimbra fight: turns 6 to 15 and the credits room.
namespace hw {

class Game;

void register_nimbra_late(Game& game);

}  // namespace hw
