#pragma once
namespace hw {

class Game;

// Queues one slow test page in font 5 (its voice numbers lie outside the voice table, so the
// typer keeps its voice) and opens the dialog box. Only the developer console calls it.
void Wendal_Dialog_Test(Game& game);

}  // namespace hw
