#pragma once
namespace hw {

class Game;

// Registers every effect class under its name (the camera makes `obj_effect_blur` by name).
void register_effects(Game& game);

}  // namespace hw
