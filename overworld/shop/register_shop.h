#pragma once
namespace hw {

class Game;

// The shop's classes, its room, the world's registry hooks and the typer's `shop` command.
void register_shop(Game& game);

}  // namespace hw
