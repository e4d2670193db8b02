#pragma once

namespace hw {

class Game;

// Connects the typers' seams to the game's inputs, flags and sounds.
void wire_typer_services(Game& game);

}  // namespace hw
