#pragma once
// The typer commands that act on the battle: the soul, the board's size, the end of the turn and
// the way into a battle, and the battle script `Battle_SetState` that texts call by name.
namespace hw {

class Game;

void add_battle_typer_commands(Game& game);

}  // namespace hw
