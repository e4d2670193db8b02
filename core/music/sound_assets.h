#pragma once
// Registers every sound effect of the game with the audio back end, by name.
namespace hw {

class Game;

void register_sound_assets(Game& game);

}  // namespace hw
