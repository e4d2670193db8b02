#pragma once
// Each game folder registers its classes and rooms here, in the folders' build order, so that
// parents are registered before their children.
namespace hw {

class Game;

void register_core(Game& game);
void register_text(Game& game);
void register_battle(Game& game);
void register_bullets(Game& game);
void register_fights(Game& game);
void register_overworld(Game& game);
void register_frontend(Game& game);

}  // namespace hw
