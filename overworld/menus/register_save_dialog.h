#pragma once
namespace hw {

class Game;

void register_save_dialog(Game& game);

}  // namespace hw
