#pragma once
// What later retired turns take from the earlier turn 5.
namespace hw {

class Game;

// Two pellets toward the soul, from 500 px in a random direction and a quarter turn from it.
void pellets_toward_soul(Game& game);

}  // namespace hw
