#pragma once

namespace hw {

class Game;

// Connects the typers' seams to the game's inputs, flags, sounds, fonts and renderer. The board
// surface seams stay empty until a battle board exists.
void wire_typer_services(Game& game);

}  // namespace hw
