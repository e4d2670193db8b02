#pragma once
namespace hw {

class Game;

// The classes of the two touch schemes, which the world creates by name.
void register_touch(Game& game);

}  // namespace hw
