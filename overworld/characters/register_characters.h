#pragma once
namespace hw {

class Game;

void register_characters(Game& game);

}  // namespace hw
